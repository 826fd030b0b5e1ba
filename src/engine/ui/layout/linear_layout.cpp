/*
 * Places members one after another along `_axis`, 0 for x and 1 for y. Cells measures each member
 * and shares out the room left; Arrange aligns the resulting line as a whole and then walks along
 * it. The preferred sizes are built from the same measuring, so they also resize members that have
 * a ContentFitter.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/ui/layout/content_fitter.h"

namespace engine {
namespace {

constexpr int kHorizontal = 0;

}  // namespace

void LinearLayout::Arrange() {
  const Rect inner = Inner();
  const int across = 1 - _axis;
  const std::vector<Cell> cells = Cells(inner.Size());
  glm::vec2 lineSize = inner.Size();
  lineSize[_axis] = Length(cells);
  Rect room = Aligned(lineSize, inner);

  for (Cell cell : cells) {
    if (cell.size[across] <= 0) cell.size[across] = lineSize[across];
    if (_axis == kHorizontal) {
      // The room is narrowed to the cell along the line, so that Aligned moves the member only
      // across it. A column does the same from the top down.
      room.max.x = room.min.x + cell.size.x;
      cell.rect->Assign(*this, Aligned(cell.size, room));
      room.min.x = room.max.x + _spacing.x;
    } else {
      room.min.y = room.max.y - cell.size.y;
      cell.rect->Assign(*this, Aligned(cell.size, room));
      room.max.y = room.min.y - _spacing.y;
    }
  }
}

std::optional<float> LinearLayout::PreferredWidth() {
  // With no room along the line there is nothing to share out, so growing members add just their
  // own size.
  if (_axis == kHorizontal) return Length(Cells({0, 0})) + _padding.Total().x;
  float widest = 0;
  for (RectTransform* member : Members()) {
    const float given = member->SizeDelta().x;
    widest = std::max(widest, given > 0 ? given : ContentWidth(member->GetNode()).value_or(0));
  }
  return widest + _padding.Total().x;
}

std::optional<float> LinearLayout::PreferredHeight(float width) {
  // A row shares out its real width first, since a member's height may depend on the width it ends
  // up with.
  const std::vector<Cell> cells = Cells({width - _padding.Total().x, 0});
  if (_axis != kHorizontal) return Length(cells) + _padding.Total().y;
  float highest = 0;
  for (const auto& [member, size, grow] : cells) {
    highest = std::max(highest, size.y > 0 ? size.y : ContentHeight(member->GetNode(), size.x).value_or(0));
  }
  return highest + _padding.Total().y;
}

LinearLayout::Cell LinearLayout::Measure(RectTransform& member, float innerWidth) const {
  const Node& node = member.GetNode();
  // The member's own widgets arrange only after this group, so its size would otherwise be out of
  // date here.
  if (auto* fitter = node.GetComponent<ContentFitter>()) fitter->Fit();
  const LayoutItem* item = node.GetComponent<LayoutItem>();
  // A negative size delta counts as 0, that is, as not given.
  Cell cell{&member, glm::max(member.SizeDelta(), 0.f), item ? item->grow : 0};
  // A member that grows is not asked for its content: without a size of its own it starts from 0.
  if (cell.size[_axis] > 0 || cell.grow > 0) return cell;

  const std::optional<float> content =
      _axis == kHorizontal ? ContentWidth(node) : ContentHeight(node, cell.size.x > 0 ? cell.size.x : innerWidth);
  cell.size[_axis] = content.value_or(0);
  // Content that asks for 0 still counts as content; only a member without any gets a share.
  cell.grow = content ? 0 : 1;
  return cell;
}

std::vector<LinearLayout::Cell> LinearLayout::Cells(glm::vec2 room) const {
  const std::vector<RectTransform*> members = Members();
  std::vector<Cell> cells;
  cells.reserve(members.size());
  float shares = 0;
  for (RectTransform* member : members) shares += cells.emplace_back(Measure(*member, room.x)).grow;
  const float left = room[_axis] - Length(cells);
  if (shares > 0 && left > 0) {
    // In a room of 300 with a spacing of 10, a member of 100 and two empty ones that grow by 1 and
    // 2 leave 180, which gives those two 60 and 120. If the line is too long already, nothing
    // shrinks.
    for (Cell& cell : cells) cell.size[_axis] += left * cell.grow / shares;
  }
  return cells;
}

float LinearLayout::Length(const std::vector<Cell>& cells) const {
  // Starts one spacing short, as the loop adds one for each cell: three cells of 50 with a spacing
  // of 10 make 170.
  float length = cells.empty() ? 0 : -_spacing[_axis];
  for (const Cell& cell : cells) length += cell.size[_axis] + _spacing[_axis];
  return length;
}

}  // namespace engine
