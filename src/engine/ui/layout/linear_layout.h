#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Puts its members in a line. Each keeps the size that it is given. Where that is 0, across the line it fills the
/// group; along the line it takes what its content asks for or, having none, a share of what is left.
class LinearLayout : public LayoutGroup {
 public:
  void Arrange() override;
  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;

 protected:
  explicit LinearLayout(int axis) : _axis(axis) {}

 private:
  struct Cell {
    RectTransform* rect;
    glm::vec2 size;  ///< 0 across the line where it fills the group.
    float grow;
  };

  Cell Measure(RectTransform& member, float innerWidth) const;
  /// The members with what is left of `room` shared out.
  std::vector<Cell> Cells(glm::vec2 room) const;
  float Length(const std::vector<Cell>& cells) const;

  int _axis;
};

/// From left to right.
class RowLayout : public LinearLayout {
 public:
  RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(1) {}
};

}  // namespace engine
