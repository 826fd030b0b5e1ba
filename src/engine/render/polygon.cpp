/*
 * Measures and triangulates outlines by cutting off one ear after another, and computes the offset
 * of a corner. Triangulate brings the winding to counter-clockwise first, because IsEar relies on
 * it.
 */
#include "engine/render/polygon.h"

#include <algorithm>
#include <numeric>

#include "engine/core/math.h"

namespace engine {
namespace {

/// Whether the corner at `ring[at]` of a counter-clockwise ring can be cut off.
bool IsEar(std::span<const glm::vec2> points, const std::vector<int>& ring, std::size_t at) {
  // Adding the size before taking one off keeps the unsigned index from wrapping at 0.
  const glm::vec2 a = points[ring[(at + ring.size() - 1) % ring.size()]];
  const glm::vec2 b = points[ring[at]];
  const glm::vec2 c = points[ring[(at + 1) % ring.size()]];
  // Zero passes the turn test, so corners on a straight line can be cut too. Points that coincide
  // with a corner do not block it.
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(ring, [&](int index) {
           const glm::vec2 p = points[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

}  // namespace

float SignedArea(std::span<const glm::vec2> outline) {
  float twice = 0;
  // A fan of triangles from the first point; fewer than three points give 0.
  for (std::size_t i = 2; i < outline.size(); ++i) twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  return twice / 2;
}

std::vector<int> Triangulate(std::span<const glm::vec2> outline) {
  std::vector<int> ring(outline.size());
  std::iota(ring.begin(), ring.end(), 0);
  if (SignedArea(outline) < 0) std::ranges::reverse(ring);

  std::vector<int> triangles;
  // Each round removes one corner, so a square yields two triangles. The remainder matters when
  // the last corner of the ring was cut.
  for (std::size_t at = 0; ring.size() >= 3; at %= ring.size()) {
    // An outline that crosses itself can run out of ears; any corner is cut then.
    for (std::size_t tried = 0; tried < ring.size() && !IsEar(outline, ring, at); ++tried) at = (at + 1) % ring.size();
    triangles.insert(triangles.end(),
                     {ring[(at + ring.size() - 1) % ring.size()], ring[at], ring[(at + 1) % ring.size()]});
    ring.erase(ring.begin() + std::ptrdiff_t(at));
  }
  return triangles;
}

glm::vec2 Miter(glm::vec2 incoming, glm::vec2 outgoing) {
  constexpr float kSharpest = 0.125f;  // Keeps the step within four units.
  const glm::vec2 first = -Perpendicular(Normalized(incoming));
  const glm::vec2 second = -Perpendicular(Normalized(outgoing));
  // Equal normals give that normal; a right angle gives a step of 1.41. With one edge zero, the
  // other's normal is left as it is.
  return (first + second) / std::max(1 + glm::dot(first, second), kSharpest);
}

}  // namespace engine
