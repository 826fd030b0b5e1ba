/*
 * Draws the grid in pixels rather than in world units, so that the line width does not scale with
 * the zoom.
 */
#include "engine/render/grid_renderer.h"

#include <array>
#include <limits>

#include "engine/render/draw_shapes.h"

namespace engine {
namespace {

constexpr float kSmallestCell = 3;  ///< In pixels. A finer grid would be only a haze.

}  // namespace

void GridRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("cellSize", _cellSize);
  fields.Add("lineWidth", _lineWidth);
}

// Bounds this large keep the grid from being ruled out by where its node stands.
Rect GridRenderer::Bounds() const { return Rect().Grown(std::numeric_limits<float>::max()); }

void GridRenderer::Draw(Painter& painter) const {
  const float cell = _cellSize * painter.PixelsPerUnit().x;
  // Negated so that NaN returns too. A step of zero would never end the loop below.
  if (!(cell >= kSmallestCell)) return;
  // Must be read before the transform is reset on the next line.
  const glm::vec2 origin = painter.ToPixels().Point(GetNode().Position2());
  painter.SetTransform({});
  for (const int axis : {0, 1}) {
    std::array<glm::vec2, 2> line = {glm::vec2(0), painter.Size()};
    // With cells of 100 pixels, an origin at 250 starts the lines at 50, and one at -30 starts
    // them at -30, then 70.
    for (float at = std::fmod(origin[axis], cell); at < painter.Size()[axis]; at += cell) {
      line[0][axis] = line[1][axis] = at;
      StrokePath(painter, line, Path::Open, _lineWidth, GetColor());
    }
  }
}

}  // namespace engine
