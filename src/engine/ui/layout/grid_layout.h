#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Puts its members in cells of one size: row by row, or column by column if the number of rows is fixed.
class GridLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  void Arrange() override;
  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;

 private:
  /// Columns and rows.
  glm::ivec2 Counts(int members, float innerWidth) const;
  glm::vec2 BlockSize(glm::ivec2 counts) const;

  glm::vec2 _cellSize{100};
  int _columns = 0;  ///< With neither this nor the next, as many as fit.
  int _rows = 0;
};

}  // namespace engine
