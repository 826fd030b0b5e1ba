/*
 * Puts the current vehicle, wheel, paint and glass on show in the scene. The base listener passes
 * each newly chosen item to Show once, and Show replaces what the previous item left behind. A
 * vehicle's Show goes one step further and hands wheels and paint to the listeners on the new
 * copy. Rust turns wear into a level through a curve and writes it into materials, while an
 * upgrade makes the paint flash.
 */
#include "data/vehicles/listeners.h"

#include "data/items/live_copy.h"
#include "data/vehicles/vehicle_datas.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"

namespace data {
namespace {

using framework::Material;
using framework::MaterialRenderer;

constexpr float kFlashSeconds = 0.25f;
constexpr float kFlashBackSeconds = 0.5f;

/// `color` is a property of `material`.
engine::Tween& Fade(const Material& material, engine::Color* color, engine::Color to, float seconds) {
  const auto get = [color] { return *color; };
  const auto set = [color](engine::Color value) { *color = value; };
  return engine::TweenProperty(material.TweenTarget(), "color", get, set, to, seconds);
}

}  // namespace

void Rust::Describe(engine::Fields& fields) {
  fields.Add("colorRustyName", colorRustyName);
  fields.Add("rustyCurve", rustyCurve);
}

float Rust::LevelAt(float wear) const {
  engine::Curve curve;
  for (const glm::vec2 key : rustyCurve) curve.AddKey(key.x, key.y);
  // Without keys there is no rust. The clamp holds the level in range whatever the keys give.
  return curve.Keys().empty() ? 0 : engine::Clamp01(curve.Evaluate(wear));
}

void Rust::Apply(const std::vector<Material>& materials, float level) const {
  for (const Material& material : materials) {
    // Materials without that property are passed over.
    if (float* rust = material.FindFloat(colorRustyName)) *rust = level;
  }
}

void VehicleDatasListener::Awake() {
  // Subscribing tells only of later changes, so the current vehicle is shown by hand afterwards.
  SetIsListener(true);
  if (VehicleDatas* vehicles = Live<VehicleDatas>()) OnDataChanged(vehicles->Current());
}

void VehicleDatasListener::Show(VehicleBase& vehicle) {
  if (_instance) _instance->Destroy();
  const engine::Template model = vehicle.ObjectTemplate();
  // Without a model the reference becomes null, and the old copy is gone all the same.
  _instance = model ? &model.Instantiate(&GetNode()) : nullptr;
  // A vehicle that is not owned keeps its model's own look, unless `_isOwner` is set.
  if (!_instance || !(vehicle.isOwner || _isOwner)) return;
  vehicle.SetListener(*_instance, true);
  // Called at once because the listeners just subscribed hear only of later changes, not of the
  // parts this vehicle already wears.
  vehicle.SetOptionsChanged(*_instance);
}

void WheelDatasListener::Describe(engine::Fields& fields) {
  fields.Add("wheelPosList", _wheelPosList);
  fields.Add("rustyValue", _rustyValue);
  _rust.Describe(fields);
}

void WheelDatasListener::Show(WheelBase& wheel) {
  // The list is emptied before the nodes are destroyed, so no old wheel stays in it. Some may be
  // gone already.
  for (const auto& instance : std::exchange(_instances, {})) {
    if (instance) instance->Destroy();
  }
  // These came from the old wheels; Mount gathers the new ones.
  _materials.clear();
  const engine::Template model = wheel.ObjectTemplate();
  for (const auto& anchor : _wheelPosList) {
    if (model && anchor) Mount(model, *anchor);
  }
  // Forced, since the new wheels' materials have not been given the level yet.
  SetRusty(_rustyValue, true);
  engine::Log("Wheel OnDataChanged: {}", wheel.Name());
}

void WheelDatasListener::Mount(const engine::Template& wheel, engine::Node& anchor) {
  engine::Node& instance = wheel.Instantiate(&anchor);
  _instances.emplace_back(&instance);
  const auto* renderer = instance.GetComponentInChildren<MaterialRenderer>();
  // Wheels that share a material add it once, so four equal wheels leave one entry.
  if (renderer && renderer->material && std::ranges::count(_materials, renderer->material) == 0) {
    _materials.push_back(renderer->material);
  }
}

void WheelDatasListener::SetRusty(float value, bool force) {
  const float level = _rust.LevelAt(value);
  if (force || level != _rustyValue) _rust.Apply(_materials, level);
}

void PaintDatasListener::Describe(engine::Fields& fields) {
  fields.Add("colorName", _colorName);
  fields.Add("textureName", _textureName);
  fields.Add("materials", _materials);
  fields.Add("currentColor", _currentColor);
  fields.Add("rustyMaterials", _rustyMaterials);
  _rust.Describe(fields);
}

void PaintDatasListener::Show(PaintBase& paint) {
  // Kept for FlashColor, which fades back to it.
  _currentColor = paint.color;
  for (const Material& material : _materials) {
    engine::Tweens::Kill(material.TweenTarget());  // Or a flash would end on the old paint.
    if (engine::Color* color = material.FindColor(_colorName)) *color = _currentColor;
  }
  engine::Log("Paint OnDataChanged: {}", paint.Name());
}

void PaintDatasListener::FlashColor() {
  for (const Material& material : _materials) {
    engine::Color* color = material.FindColor(_colorName);
    if (!color) continue;
    engine::Tweens::Complete(material.TweenTarget());
    // The paint is copied from `_currentColor` rather than read from the material, which may be
    // partly white when another upgrade arrives. The fade back starts only once the fade to white
    // is complete.
    const auto fadeBack = [material, color, paint = _currentColor] { Fade(material, color, paint, kFlashBackSeconds); };
    Fade(material, color, engine::kWhite, kFlashSeconds).OnComplete(fadeBack);
  }
}

void GlassDatasListener::Describe(engine::Fields& fields) {
  fields.Add("colorName", _colorName);
  fields.Add("textureName", _textureName);
  fields.Add("renderList", _renderList);
}

void GlassDatasListener::Show(GlassBase& glass) {
  for (const auto& renderer : _renderList) {
    // A glass without a material leaves the renderers as they are.
    if (renderer && glass.material) renderer->material = glass.material;
  }
  engine::Log("Glass OnDataChanged: {}", glass.Name());
}

}  // namespace data
