#pragma once

#include <optional>

#include "engine/scene/fields.h"

namespace engine {

/// Where a rectangle is in its parent. As it stands, it fills the parent.
struct Placement {
  Rect anchors{{0, 0}, {1, 1}};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0};
  glm::vec2 size{0};
};

/// Room on four sides: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Insets {
  glm::vec2 low{0};   ///< Left and bottom.
  glm::vec2 high{0};  ///< Right and top.

  glm::vec2 Total() const { return low + high; }
  Rect Inside(const Rect& area) const { return {area.min + low, area.max - high}; }
};
void ReadField(const Value& data, Insets& field, Node* at);

/// A point or a span of a rectangle, in fractions of it: [x, y], [left, bottom, right, top], or a name made of "top",
/// "bottom", "left", "right", "center" and "stretch", such as "top-left" or "bottom-stretch".
struct Anchor {
  Rect span{{0.5f, 0.5f}, {0.5f, 0.5f}};
  glm::vec2 pivot{0.5f};  ///< The side that a name speaks of.
};
void ReadField(const Value& data, Anchor& field, Node* at);

/// A placement as data spells it, with whatever is obvious left out.
struct WrittenPlacement {
  void Describe(Fields& fields);
  Placement Complete() const;

  std::optional<Anchor> anchor;
  std::optional<glm::vec2> pivot;
  std::optional<glm::vec2> size;
  glm::vec2 position{0};
  Insets margin;
};

}  // namespace engine
