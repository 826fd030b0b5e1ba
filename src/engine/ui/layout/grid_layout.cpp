/*
 * Counts columns and rows, aligns the block they form in the inner rectangle, and gives each
 * member its cell. The preferred sizes use the same Counts and BlockSize as Arrange.
 */
#include "engine/ui/layout/grid_layout.h"

namespace engine {

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("cellSize", _cellSize);
  fields.Add("columns", _columns);
  fields.Add("rows", _rows);
}

void GridLayout::Arrange() {
  const std::vector<RectTransform*> members = Members();
  const Rect inner = Inner();
  const glm::ivec2 counts = Counts(int(members.size()), inner.Width());
  const Rect block = Aligned(BlockSize(counts), inner);
  const glm::vec2 first{block.min.x, block.max.y - _cellSize.y};
  for (int i = 0; i < int(members.size()); ++i) {
    // Rows go down, hence the minus. With 3 columns, member 4 lands in column 1, row 1; with 2
    // fixed rows, member 3 does.
    const glm::vec2 place = _rows > 0 ? glm::vec2(i / _rows, -(i % _rows)) : glm::vec2(i % counts.x, -(i / counts.x));
    const glm::vec2 corner = first + place * (_cellSize + _spacing);
    members[i]->Assign(*this, {corner, corner + _cellSize});
  }
}

std::optional<float> GridLayout::PreferredWidth() {
  return BlockSize(Counts(int(Members().size()), Inner().Width())).x + _padding.Total().x;
}

std::optional<float> GridLayout::PreferredHeight(float width) {
  return BlockSize(Counts(int(Members().size()), width - _padding.Total().x)).y + _padding.Total().y;
}

glm::ivec2 GridLayout::Counts(int members, float innerWidth) const {
  // A fixed number of rows overrides the columns. Both divisions round up, so 7 members in 3
  // columns take 3 rows.
  if (_rows > 0) return {(members + _rows - 1) / _rows, _rows};
  constexpr float kRounding = 0.01f;
  // Cells of 100 with a spacing of 10 fit three times into 320; `kRounding` keeps the third if the
  // width comes out a hair less.
  const int fitting = TruncateToInt((innerWidth + _spacing.x + kRounding) / std::max(_cellSize.x + _spacing.x, 1.f));
  const int columns = _columns > 0 ? _columns : std::max(fitting, 1);
  return {columns, (members + columns - 1) / columns};
}

glm::vec2 GridLayout::BlockSize(glm::ivec2 counts) const {
  // n cells have n - 1 gaps. The maximum keeps an empty grid from being negative.
  return glm::max(glm::vec2(counts) * (_cellSize + _spacing) - _spacing, 0.f);
}

}  // namespace engine
