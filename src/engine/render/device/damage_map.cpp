#include "engine/render/device/damage_map.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace engine {
namespace {

/// Beyond these, the runs of tiles are too many to join well, and all changes are drawn within one rectangle.
constexpr std::size_t kMostToJoin = 64;

}  // namespace

DamageMap::DamageMap(glm::ivec2 size)
    : _size(size), _grid((size + kTileSide - 1) / kTileSide), _tiles(std::size_t(std::max(0, _grid.x * _grid.y))) {}

void DamageMap::Add(const Rect& box) {
  if (_tiles.empty() || !(box.min.x <= box.max.x && box.min.y <= box.max.y)) return;
  const glm::ivec2 from = glm::clamp((glm::ivec2(glm::floor(box.min)) - 1) / kTileSide, glm::ivec2(0), _grid - 1);
  const glm::ivec2 to = glm::clamp((glm::ivec2(glm::ceil(box.max)) + 1) / kTileSide, glm::ivec2(0), _grid - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      _marked += Tile(x, y) == 0;
      Tile(x, y) = 1;
    }
  }
}

std::vector<PixelArea> DamageMap::Rectangles() const {
  // Runs of changed tiles in each row, and then each run continued down by the same run in the rows below it.
  std::vector<TileRect> rects;
  std::vector<std::size_t> open;  ///< Of `rects`: those that end in the row above.
  for (int y = 0; y < _grid.y; ++y) {
    std::vector<std::size_t> continued;
    for (int x = 0; x < _grid.x;) {
      if (Tile(x, y) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < _grid.x && Tile(x, y) != 0) ++x;
      const auto above = std::ranges::find_if(
          open, [&](std::size_t index) { return rects[index].low.x == start && rects[index].high.x == x; });
      if (above != open.end()) {
        ++rects[*above].high.y;
        continued.push_back(*above);
      } else {
        continued.push_back(rects.size());
        rects.push_back({{start, y}, {x, y + 1}});
      }
    }
    open = std::move(continued);
  }
  const auto join = [](const TileRect& a, const TileRect& b) {
    return TileRect{glm::min(a.low, b.low), glm::max(a.high, b.high)};
  };
  if (rects.size() > kMostToJoin) {
    for (const TileRect& rect : rects) rects.front() = join(rects.front(), rect);
    rects.resize(1);
  }
  // Join the two that waste least in one, until they are few and none would be joined for nothing. Joining may make
  // one overlap a third, which then wastes nothing to join.
  while (rects.size() > 1) {
    int leastWaste = std::numeric_limits<int>::max();
    std::size_t first = 0;
    std::size_t second = 0;
    for (std::size_t a = 0; a < rects.size(); ++a) {
      for (std::size_t b = a + 1; b < rects.size(); ++b) {
        const int waste = join(rects[a], rects[b]).Area() - rects[a].Area() - rects[b].Area();
        if (waste < leastWaste) {
          leastWaste = waste;
          first = a;
          second = b;
        }
      }
    }
    if (rects.size() <= std::size_t(kMostRectangles) && leastWaste > 0) break;
    rects[first] = join(rects[first], rects[second]);
    rects.erase(rects.begin() + std::ptrdiff_t(second));
  }
  std::vector<PixelArea> areas;
  for (const TileRect& rect : rects) {
    const glm::ivec2 from = rect.low * kTileSide;
    const glm::ivec2 to = glm::min(rect.high * kTileSide, _size);
    areas.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
  }
  return areas;
}

}  // namespace engine
