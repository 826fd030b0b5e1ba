/*
 * Gives layout groups their common steps: choosing which children to place, aligning a block in a
 * room, and asking a node's widgets for their preferred size.
 */
#include "engine/ui/layout/layout_group.h"

namespace engine {

void LayoutGroup::Describe(Fields& fields) {
  fields.Add("padding", _padding);
  fields.Add("spacing", _spacing);
  fields.Add("align", _align);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  members.reserve(GetNode().Children().size());  // Laid out every frame: one allocation, not one for each doubling.
  for (Node* child : GetNode().Children()) {
    if (!child->IsActiveSelf()) continue;
    const LayoutItem* item = child->GetComponent<LayoutItem>();
    if (item && item->ignore) {
      // Takes back a place that a group gave it earlier.
      RectTransform::Of(*child).Unassign();
    } else {
      members.push_back(&RectTransform::Of(*child));
    }
  }
  return members;
}

Rect LayoutGroup::Aligned(glm::vec2 size, const Rect& room) const {
  // With the alignment's centre at 0.5, 60 in a room of 100 starts at 20; a size of 120 starts at
  // -10 and sticks out evenly.
  const glm::vec2 corner = room.min + (room.Size() - size) * _align.span.Center();
  return {corner, corner + size};
}

std::optional<float> ContentWidth(const Node& node) {
  std::optional<float> most;
  // An empty optional compares less than any value, so widgets without a wish don't count, and the
  // result stays empty if none has one.
  ForEachWidget(node, [&](Widget& widget) { most = std::max(most, widget.PreferredWidth()); });
  return most;
}

std::optional<float> ContentHeight(const Node& node, float width) {
  std::optional<float> most;
  ForEachWidget(node, [&](Widget& widget) { most = std::max(most, widget.PreferredHeight(width)); });
  return most;
}

}  // namespace engine
