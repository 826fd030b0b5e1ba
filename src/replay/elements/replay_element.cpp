/*
 * Sets up the curves that sample a node's placement and colour. `PrepareToRecord` comes in through
 * `AddCurves`, which makes a group of channels for each flag that is on. The functions given to
 * the curves read the node anew at each sample, so nothing is copied here but the choice of
 * channels.
 */
#include "replay/elements/replay_element.h"

#include "engine/animation/clip.h"
#include "engine/render/renderer.h"

namespace replay {
namespace {

namespace placement = engine::placement;

constexpr std::string_view kTransform = "Engine.Transform";
constexpr std::string_view kRenderer = "Engine.SpriteRenderer";

}  // namespace

void ReplayElement2D::Describe(engine::Fields& fields) {
  fields.Add("recordPosition", _recordPosition);
  fields.Add("recordRotation", _recordRotation);
  fields.Add("recordScale", _recordScale);
  fields.Add("recordSpriteColor", _recordSpriteColor);
}

void ReplayElement2D::AddCurves(bool withDepth) {
  if (_recordPosition) AddPosition();
  if (_recordRotation) AddRotation(withDepth);
  if (_recordScale) AddScale(withDepth);
  if (_recordSpriteColor) AddColor();
}

void ReplayElement2D::AddPosition() {
  // Local values, relative to the parent: a child that merely rides along keeps the same numbers,
  // and its parent's own curves carry the movement.
  AddCurve(kTransform, placement::kPositionX, [this] { return GetNode().LocalPosition().x; });
  AddCurve(kTransform, placement::kPositionY, [this] { return GetNode().LocalPosition().y; });
  AddCurve(kTransform, placement::kPositionZ, [this] { return GetNode().LocalPosition().z; });
}

void ReplayElement2D::AddRotation(bool withDepth) {
  if (withDepth) {
    // The node turns about z alone, so these two parts of the quaternion stay zero; they are there
    // to complete the set of channels.
    AddCurve(kTransform, "localRotation.x", [] { return 0.f; });
    AddCurve(kTransform, "localRotation.y", [] { return 0.f; });
  }
  // The angle is stored as the z and w of a quaternion, which take half of it: 90 degrees gives
  // 0.707 for both, 180 gives 1 and 0.
  AddCurve(kTransform, placement::kRotationZ, [this] { return std::sin(engine::Radians(GetNode().LocalAngle()) / 2); });
  AddCurve(kTransform, placement::kRotationW, [this] { return std::cos(engine::Radians(GetNode().LocalAngle()) / 2); });
}

void ReplayElement2D::AddScale(bool withDepth) {
  AddCurve(kTransform, placement::kScaleX, [this] { return GetNode().LocalScale().x; });
  AddCurve(kTransform, placement::kScaleY, [this] { return GetNode().LocalScale().y; });
  // A scale in the plane has no depth, and 1 leaves the depth as it is.
  if (withDepth) AddCurve(kTransform, "localScale.z", [] { return 1.f; });
}

void ReplayElement2D::AddColor() {
  const engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>();
  // A node without a renderer simply gets no colour channels, even with the flag on.
  if (!renderer) return;
  AddCurve(kRenderer, "m_Color.r", [renderer] { return renderer->GetColor().r; });
  AddCurve(kRenderer, "m_Color.g", [renderer] { return renderer->GetColor().g; });
  AddCurve(kRenderer, "m_Color.b", [renderer] { return renderer->GetColor().b; });
  AddCurve(kRenderer, "m_Color.a", [renderer] { return renderer->GetColor().a; });
}

}  // namespace replay
