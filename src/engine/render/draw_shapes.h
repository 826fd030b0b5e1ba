#pragma once

#include <glm/vec2.hpp>
#include <span>

#include "engine/render/painter.h"

/// Flat shapes. Edges are smoothed by a fringe one pixel wide, whatever the transform.
namespace engine {

/// While upright its edges are left hard, so that neighbours meet exactly.
void FillRect(Painter& painter, const Rect& area, const Color& color);
/// The radius is limited to half the shorter side.
void FillRoundedRect(Painter& painter, const Rect& area, float radius, const Color& color);
/// A rounded rectangle that shades from its bottom edge to its top.
void FillGradient(Painter& painter, const Rect& area, float radius, const Color& bottom, const Color& top);
/// The line lies inside `area`.
void StrokeRoundedRect(Painter& painter, const Rect& area, float radius, float width, const Color& color);
void FillCircle(Painter& painter, glm::vec2 center, float radius, const Color& color);

/// Fills a simple polygon of either winding. `triangles` come from `Triangulate`; a convex outline needs none.
/// The fringe lies wholly outside, so no seam shows between polygons that touch.
void FillPolygon(Painter& painter, std::span<const glm::vec2> outline, const Color& color,
                 std::span<const int> triangles = {});

enum class Path { Open, Closed };
/// A line centred on the points. One thinner than a pixel is drawn fainter instead.
void StrokePath(Painter& painter, std::span<const glm::vec2> points, Path path, float width, const Color& color);

/// A point of a path placed by a transform, and the step that moves both of its edges one unit to their right.
struct Corner {
  glm::vec2 position;
  glm::vec2 miter;
};

/// Goes along a path from its first point, measuring each edge once for the corners at both of its ends.
class CornerWalk {
 public:
  /// The path has at least one point, and outlives the walk, as does the transform.
  CornerWalk(const Transform& transform, std::span<const glm::vec2> points, Path path);
  Corner Next();
  /// The corner at any point, as the walk gives it, for a caller that needs only some.
  Corner At(std::size_t index) const;

 private:
  const Transform& _transform;
  std::span<const glm::vec2> _points;
  bool _isClosed;
  glm::vec2 _incoming;  ///< The right side of the edge into the next corner.
  std::size_t _index = 0;
};

}  // namespace engine
