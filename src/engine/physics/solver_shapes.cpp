/*
 * Converts a placed shape into solver shapes and passes each to a callback. Corners are
 * transformed first, so the size limits apply to the shape as placed. Rounded kinds become a
 * circle or an octagon; polygons become one convex piece, a hollow outline or several convex
 * pieces. The solver shapes are locals, so the callback must not keep a reference to them.
 */
#include "engine/physics/solver_shapes.h"

#include "engine/core/polygon.h"
#include "engine/physics/solver.h"

namespace engine {
namespace {

using Take = std::function<void(const b2Shape&)>;

constexpr float kLeastSize = 4 * b2_linearSlop;

std::vector<b2Vec2> ToSolver(const Shape::Points& points) {
  std::vector<b2Vec2> converted;
  for (const glm::vec2 point : points) converted.emplace_back(point.x, point.y);
  return converted;
}

void TakeConvex(const Shape::Points& corners, const Take& take) {
  const Shape::Points tidy = Tidied(corners, kLeastSize);
  // Drops slivers, and clockwise outlines with their negative area: a shape with bounds of 4 by 3
  // has a diagonal of 5 and needs an area of at least 5 slops.
  if (tidy.size() < 3 || SignedArea(tidy) < glm::length(BoundsOf(tidy).Size()) * b2_linearSlop) return;
  b2PolygonShape polygon;
  polygon.Set(ToSolver(tidy).data(), int(tidy.size()));
  take(polygon);
}

void TakeCircle(glm::vec2 center, float radius, const Take& take) {
  // Written as a negated range so that NaN is rejected too.
  if (!(radius >= kLeastSize && radius <= kMaxCoordinate)) return;
  b2CircleShape circle;
  circle.m_p = engine::ToSolver(center);
  circle.m_radius = radius;
  take(circle);
}

/// As one octagon. Two circles and a box would be exact, but make nine times the pairs where limbs overlap.
void TakeCapsule(glm::vec2 from, glm::vec2 to, float radius, const Take& take) {
  if (!(radius >= kLeastSize && radius <= kMaxCoordinate)) return;
  Shape::Points corners;
  for (const auto& [center, outwards] : {std::pair{from, from - to}, std::pair{to, to - from}}) {
    // With radius 1, the long sides lie sin 78° = 0.98 from the axis, and the flat ends cos 26° =
    // 0.90 beyond the centres.
    for (const float turn : {-78.f, -26.f, 26.f, 78.f}) {
      corners.push_back(center + Direction(AngleOf(outwards) + turn) * radius);
    }
  }
  // Equal ends give no direction to turn from, so they make a circle.
  from == to ? TakeCircle(from, radius, take) : TakeConvex(corners, take);
}

}  // namespace

float ScaledRadius(const Shape& shape, const Transform& transform) {
  return shape.Radius() * std::max(glm::length(transform.x), glm::length(transform.y));
}

void ForEachSolverShape(const Shape& shape, const Transform& transform, bool mayBeHollow, const Take& take) {
  Shape::Points corners = shape.Corners();
  for (glm::vec2& corner : corners) corner = transform.Point(corner);
  if (!std::ranges::all_of(corners, IsUsablePoint)) return;
  if (shape.GetKind() != Shape::Kind::Polygon) {
    return TakeCapsule(corners.front(), corners.back(), ScaledRadius(shape, transform), take);
  }

  corners = Tidied(corners, kLeastSize);
  if (corners.size() <= b2_maxPolygonVertices && IsConvex(corners)) return TakeConvex(corners, take);
  // The loop has edges but no interior: something wholly inside it touches nothing.
  if (mayBeHollow) {
    b2ChainShape outline;
    outline.CreateLoop(ToSolver(corners).data(), int(corners.size()));
    return take(outline);
  }
  for (const Shape::Points& piece : ConvexPieces(corners, b2_maxPolygonVertices)) TakeConvex(piece, take);
}

}  // namespace engine
