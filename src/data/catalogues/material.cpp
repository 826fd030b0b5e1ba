/*
 * Loads materials from assets, shares them by path and turns their properties into a sprite's
 * tint. Load reads a path once into a Properties object kept in a slot, and each Material for that
 * path points at this object. MaterialRenderer asks for the tint at every LateUpdate, so a value
 * changed through one handle shows on all sprites that use the material.
 */
#include "data/catalogues/material.h"

#include <map>

#include "engine/assets/data_asset.h"
#include "engine/core/slot.h"
#include "engine/core/text.h"

namespace data {
namespace {

constexpr engine::Color kRustColor{0.45f, 0.25f, 0.12f, 1};

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

template <class T>
ByName<T> ReadAll(const engine::Value& data) {
  ByName<T> values;
  if (data.IsNull()) return values;
  for (const auto& [name, value] : data.AsObject()) engine::ReadField(value, values[name], nullptr);
  return values;
}

// The pointer leads into the map, whose nodes stay in place when others are added.
template <class T>
T* Find(ByName<T>& values, std::string_view name) {
  const auto found = values.find(name);
  return found == values.end() ? nullptr : &found->second;
}

}  // namespace

struct Material::Properties : engine::Object {
  std::string name;
  ByName<engine::Color> colors;
  ByName<float> floats;
};

Material Material::Load(std::string_view path) {
  std::unique_ptr<Properties>& loaded = engine::Slot<ByName<std::unique_ptr<Properties>>>()[std::string(path)];
  if (!loaded) {
    const engine::Value& data = engine::LoadValue(path);
    auto properties = std::make_unique<Properties>();
    properties->name = engine::Split(path, '/').back();
    engine::InPlace("material", path, [&] {
      properties->colors = ReadAll<engine::Color>(data.Get("colors"));
      properties->floats = ReadAll<float>(data.Get("floats"));
    });
    // Stored only when complete: if reading throws out of this function, the slot's pointer stays
    // null and the next Load tries again.
    loaded = std::move(properties);
  }
  Material material;
  material._properties = loaded.get();
  return material;
}

const std::string& Material::Name() const { return _properties->name; }
engine::Color* Material::FindColor(std::string_view property) const { return Find(_properties->colors, property); }
float* Material::FindFloat(std::string_view property) const { return Find(_properties->floats, property); }
const engine::Object* Material::TweenTarget() const { return _properties; }

engine::Color Material::Tint() const {
  const engine::Color* color = FindColor("_Color");
  const float* rust = FindFloat("_Rust");
  // Without "_Rust" the fraction is 0 and the colour stays as it is. At 0.5 a red of 1 becomes
  // 0.725, halfway to the rust colour's 0.45.
  return engine::Lerp(color ? *color : engine::Color(), kRustColor, rust ? *rust : 0);
}

void MaterialRenderer::Describe(engine::Fields& fields) {
  SpriteRenderer::Describe(fields);
  fields.Add("material", material);
}

void MaterialRenderer::LateUpdate() {
  // An empty material leaves the sprite's colour alone; Tint would follow a null pointer.
  if (material) SetColor(material.Tint());
}

}  // namespace data
