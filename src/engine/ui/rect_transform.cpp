/*
 * Works out a node's rectangle from its placement and its parent's area, and keeps the node
 * standing at the pivot. `Area` asks `ParentArea`, which climbs to the root canvas unless a layout
 * pass has lent the answer, and `Resolve` does the sums and moves the node. Setters change the
 * placement through `Place`, make lent areas stale if the sizes below may differ, and resolve at
 * once. `_placedAt` tells a move made by others from the last one made here.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/slot.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Canvas* RootCanvasOf(const Node& node) {
  Canvas* canvas = node.GetComponent<Canvas>();
  return canvas && canvas->IsRoot() ? canvas : nullptr;
}

/// Counts the calls of `ForgetLentAreas`; an area lent at an older count is stale.
struct AreaVersion {
  // Starts above the 0 that a new rectangle's `_lent` carries, so that one never passes for
  // current.
  uint64_t count = 1;
};

}  // namespace

void RectTransform::StartService() { StartSlot<AreaVersion>(); }

void RectTransform::LendParentArea(const Rect& parentArea) { _lent = {parentArea, Slot<AreaVersion>().count}; }

void RectTransform::ForgetLentAreas() { ++Slot<AreaVersion>().count; }

RectTransform& RectTransform::Of(Node& node) { return node.GetOrAddComponent<RectTransform>(); }

void RectTransform::Describe(Fields& fields) {
  // Data may write the placement until it is first resolved; later look-ups find the placement's fields no more.
  if (!_written && !_placedAt) _written = std::make_unique<WrittenPlacement>();
  if (_written) _written->Describe(fields);
  fields.AddCall("SetActive", &GetNode(), &Node::SetActive);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  const Rect anchors{min, max};
  // Setting the same value again must not spoil the areas lent in a running layout pass.
  if (std::exchange(Place().anchors, anchors) != anchors) ForgetLentAreas();
  Area();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  if (std::exchange(Place().pivot, pivot) != pivot) ForgetLentAreas();
  Area();
}

glm::vec2 RectTransform::AnchoredPosition() {
  // Takes in any move of the node first, or the position would be out of date.
  Area();
  return Place().position;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  Place().position = position;
  // Makes the node count as unmoved; otherwise `Resolve` would replace the new position with one
  // derived from where the node stands. Lent areas stay good, since an area is relative to the
  // pivot and does not depend on the position.
  _placedAt = glm::vec2(GetNode().LocalPosition());
  Area();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  if (std::exchange(Place().size, size) != size) ForgetLentAreas();
  Area();
}

// With anchors 800 apart, a size of 600 is kept as -200.
void RectTransform::SetSize(glm::vec2 size) { SetSizeDelta(size - AnchorSpan()); }

Rect RectTransform::ScreenArea() {
  // Resolved first because this may move the node, which `ToWorld()` depends on.
  const Rect area = Area();
  return GetNode().ToWorld().Bounds(area);
}

glm::vec2 RectTransform::FromScreen(glm::vec2 pixels) {
  Area();
  return GetNode().ToWorld().Inverse().Point(pixels);
}

Rect RectTransform::Resolve(const Rect& parentArea) {
  Placement& place = Place();
  Node& node = GetNode();
  const bool isAssigned = IsAssigned();
  const Rect span = isAssigned ? _cell
                               : Rect{parentArea.min + place.anchors.min * parentArea.Size(),
                                      parentArea.min + place.anchors.max * parentArea.Size()};
  glm::vec2 origin = span.min + span.Size() * place.pivot;
  if (node.LocalScale() != glm::vec2(1) && RootCanvasOf(node)) {
    // Its area is in canvas units around the screen's centre, but its node stands in pixels.
    origin = parentArea.Center() + (origin - parentArea.Center()) * node.LocalScale();
  }
  const glm::vec2 size = isAssigned ? span.Size() : span.Size() + place.size;

  const glm::vec2 found = node.LocalPosition();
  if (!_placedAt) {
    // The first time, the node's own position counts as an offset from the anchors.
    place.position += found;
  } else if (found != *_placedAt) {
    // Someone moved the node, so the position gives way and the node stays there.
    place.position = found - origin;
  }
  _placedAt = origin + place.position;
  if (found != *_placedAt) node.SetLocalPosition(*_placedAt);
  return {-size * place.pivot, size * (1.f - place.pivot)};
}

void RectTransform::Assign(const Component& group, const Rect& cell) {
  // A group may repeat the same cell in every pass without making lent areas stale.
  if (_group == &group && _cell == cell) return;
  _group = &group;
  _cell = cell;
  ForgetLentAreas();
}

void RectTransform::Unassign() {
  if (!_group) return;
  _group = nullptr;
  ForgetLentAreas();
}

Placement& RectTransform::Place() {
  if (_written) {
    _placement = std::exchange(_written, nullptr)->Complete();
    // The completed placement may differ from the default that stood here.
    ForgetLentAreas();
  }
  return _placement;
}

Rect RectTransform::ParentArea() {
  if (_lent.version == Slot<AreaVersion>().count) return _lent.area;
  if (Canvas* canvas = RootCanvasOf(GetNode())) return canvas->FitToScreen();
  for (Node* above = GetNode().Parent(); above; above = above->Parent()) {
    if (auto* rect = above->GetComponent<RectTransform>()) return rect->Area();
    // A widget without a rectangle is given one, while nodes with neither are passed over.
    if (above->GetComponent<Widget>()) return Of(*above).Area();
  }
  return {};
}

glm::vec2 RectTransform::AnchorSpan() {
  return IsAssigned() ? glm::vec2(0) : Place().anchors.Size() * ParentArea().Size();
}

bool RectTransform::IsAssigned() const {
  // A group that is disabled or no longer on the direct parent loses its say without a call of
  // `Unassign`.
  return _group && _group->Enabled() && &_group->GetNode() == GetNode().Parent();
}

Tween& TweenAnchoredPosition(RectTransform& rect, glm::vec2 to, float seconds) {
  // The tween's functions refer to `rect`, so it has to be there whenever they run.
  const auto get = [&rect] { return rect.AnchoredPosition(); };
  const auto set = [&rect](glm::vec2 position) { rect.SetAnchoredPosition(position); };
  return TweenProperty(&rect, "anchoredPosition", get, set, to, seconds);
}

}  // namespace engine
