#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Places the children of its node that are switched on, in their order, in every frame.
class LayoutGroup : public Widget {
 public:
  void Describe(Fields& fields) override;

 protected:
  std::vector<RectTransform*> Members() const;
  /// The rectangle without the padding.
  Rect Inner() const { return _padding.Inside(GetRect().Area()); }
  /// Where something of that size goes in `room`.
  Rect Aligned(glm::vec2 size, const Rect& room) const;

  Insets _padding;
  glm::vec2 _spacing{0};
  Anchor _align;
};

/// Tells the layout group of its node's parent how to treat the node.
class LayoutItem final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Add("ignore", ignore);
    fields.Add("grow", grow);
  }

  bool ignore = false;  ///< It keeps to its own anchors, as a background does.
  float grow = 0;       ///< Its share of the room that a row or a column has left over.
};

/// The most that any widget of `node` asks for.
std::optional<float> ContentWidth(const Node& node);
std::optional<float> ContentHeight(const Node& node, float width);

}  // namespace engine
