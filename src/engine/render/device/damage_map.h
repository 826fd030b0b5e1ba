#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/math.h"

namespace engine {

using PixelArea = std::array<int, 4>;  ///< x, y, width and height, from the top left.

/// Where a frame differs from the one shown, gathered on a grid of tiles and given back as a few rectangles, so that
/// things that change far apart (coins flying here, confetti falling there) are drawn again each in its own place.
class DamageMap {
 public:
  static constexpr int kTileSide = 32;        ///< Pixels.
  static constexpr int kMostRectangles = 16;  ///< Each costs a pass over what it meets.

  explicit DamageMap(glm::ivec2 size);

  /// A box in pixels, from the top left; a pixel more is taken all round, for the rounding of the rasteriser and the
  /// filtering of the atlas.
  void Add(const Rect& box);
  /// Of the whole, the share of the tiles that changed: the rectangles cover that much at least.
  float MarkedShare() const { return float(_marked) / float(_tiles.size()); }
  /// At most `kMostRectangles` that cover every tile that changed, within the size; each is drawn whole, so they may
  /// overlap.
  std::vector<PixelArea> Rectangles() const;

 private:
  struct TileRect {
    glm::ivec2 low;
    glm::ivec2 high;  ///< Past the last tile.

    int Area() const { return (high.x - low.x) * (high.y - low.y); }
  };

  std::uint8_t& Tile(int x, int y) { return _tiles[std::size_t(y) * std::size_t(_grid.x) + std::size_t(x)]; }
  std::uint8_t Tile(int x, int y) const { return _tiles[std::size_t(y) * std::size_t(_grid.x) + std::size_t(x)]; }

  glm::ivec2 _size;
  glm::ivec2 _grid;
  std::vector<std::uint8_t> _tiles;
  int _marked = 0;
};

}  // namespace engine
