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
  if (tidy.size() < 3 || SignedArea(tidy) < glm::length(BoundsOf(tidy).Size()) * b2_linearSlop) return;
  b2PolygonShape polygon;
  polygon.Set(ToSolver(tidy).data(), int(tidy.size()));
  take(polygon);
}

void TakeRound(const Shape::Points& centers, float radius, const Take& take) {
  if (!(radius >= kLeastSize && radius <= kMaxCoordinate)) return;
  for (const glm::vec2 center : centers) {
    b2CircleShape circle;
    circle.m_p = engine::ToSolver(center);
    circle.m_radius = radius;
    take(circle);
  }
  if (centers.size() < 2) return;
  // A polygon has a skin; without allowing for it, the middle would stand proud of the ends.
  const glm::vec2 side = Perpendicular(Normalized(centers[1] - centers[0])) * (radius - b2_polygonRadius);
  TakeConvex({centers[0] - side, centers[1] - side, centers[1] + side, centers[0] + side}, take);
}

}  // namespace

float ScaledRadius(const Shape& shape, const Transform& transform) {
  return shape.Radius() * std::max(glm::length(transform.x), glm::length(transform.y));
}

void ForEachSolverShape(const Shape& shape, const Transform& transform, bool mayBeHollow, const Take& take) {
  Shape::Points corners = shape.Corners();
  for (glm::vec2& corner : corners) corner = transform.Point(corner);
  if (!std::ranges::all_of(corners, IsUsablePoint)) return;
  if (shape.GetKind() != Shape::Kind::Polygon) return TakeRound(corners, ScaledRadius(shape, transform), take);

  corners = Tidied(corners, kLeastSize);
  if (corners.size() <= b2_maxPolygonVertices && IsConvex(corners)) return TakeConvex(corners, take);
  if (mayBeHollow) {
    b2ChainShape outline;
    outline.CreateLoop(ToSolver(corners).data(), int(corners.size()));
    return take(outline);
  }
  const std::vector<int> triangles = Triangulate(corners);
  const auto corner = [&](size_t i) { return corners[size_t(triangles[i])]; };
  for (size_t i = 0; i < triangles.size(); i += 3) TakeConvex({corner(i), corner(i + 1), corner(i + 2)}, take);
}

}  // namespace engine
