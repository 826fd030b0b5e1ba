/*
 * Loads materials by path and reads and writes the values behind their handles. One cache entry
 * per path means that handles from Load share a single Properties, while Clone builds another that
 * the cache does not hold. Apart from the test for emptiness and comparison, using a handle
 * follows its pointer, so it must not be empty.
 */
#include "framework/materials/material.h"

#include <map>

#include "engine/assets/data_asset.h"
#include "engine/core/slot.h"
#include "engine/core/text.h"

namespace framework {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

template <class T>
ByName<T> ReadAll(const engine::Value& data) {
  ByName<T> values;
  if (data.IsNull()) return values;
  // Indexing first makes a default value under the name, which ReadField then gets to fill in
  // place.
  for (const auto& [name, value] : data.AsObject()) engine::ReadField(value, values[name], nullptr);
  return values;
}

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
  Material& material = engine::Cache<ByName<Material>>()[std::string(path)];
  if (material) return material;
  const engine::Value& data = engine::LoadValue(path);
  auto properties = std::make_shared<Properties>();
  properties->name = engine::Split(path, '/').back();
  engine::InPlace("material", path, [&] {
    properties->colors = ReadAll<engine::Color>(data.Get("colors"));
    properties->floats = ReadAll<float>(data.Get("floats"));
  });
  // Set last, so that if reading throws, the cached handle is still empty and the next Load starts
  // over.
  material._properties = std::move(properties);
  return material;
}

Material Material::Clone() const {
  Material clone;
  // Copying the fields one by one gives the clone a fresh Object base instead of a copy of the
  // original's.
  clone._properties = std::make_shared<Properties>();
  clone._properties->name = _properties->name;
  clone._properties->colors = _properties->colors;
  clone._properties->floats = _properties->floats;
  return clone;
}

const std::string& Material::Name() const { return _properties->name; }
// The pointer leads into the shared map, whose nodes stay put when other properties are added.
engine::Color* Material::FindColor(std::string_view property) const { return Find(_properties->colors, property); }
float* Material::FindFloat(std::string_view property) const { return Find(_properties->floats, property); }
const engine::Object* Material::TweenTarget() const { return _properties.get(); }

engine::Color Material::GetColor() const {
  const engine::Color* color = FindColor(kMainColor);
  return color ? *color : engine::kWhite;
}

void Material::SetColor(const engine::Color& color) const { _properties->colors[std::string(kMainColor)] = color; }

}  // namespace framework
