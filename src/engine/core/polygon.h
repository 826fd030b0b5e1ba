#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// Closed polygons that do not cross themselves, as lists of corners.
namespace engine {

/// Positive if the corners run anticlockwise.
float SignedArea(std::span<const glm::vec2> corners);
/// `corners` must not be empty.
Rect BoundsOf(const std::vector<glm::vec2>& corners);
/// Anticlockwise, without corners that lie within `tolerance` of the one before or on a straight edge.
std::vector<glm::vec2> Tidied(const std::vector<glm::vec2>& corners, float tolerance = 1e-3f);

/// Adds points along a circle, from the angle `from` over `sweep` degrees, both ends included.
void AddArc(std::vector<glm::vec2>& points, glm::vec2 center, float radius, float from, float sweep);

/// The step that moves a corner so that the edges into and out of it both move one unit to their right.
/// Either edge may be zero, as at the end of a line. The spike of a sharp corner is cut short.
glm::vec2 Miter(glm::vec2 incoming, glm::vec2 outgoing);
/// The unit vector to the right of an edge; zero for an edge too short to have a direction.
inline glm::vec2 RightOf(glm::vec2 edge) { return -Perpendicular(Normalized(edge)); }
/// `Miter` from the right sides of its edges, for one who walks a path and meets each edge twice. Inline, as it is
/// worked out for every corner of every shape drawn.
inline glm::vec2 MiterBetween(glm::vec2 rightOfIncoming, glm::vec2 rightOfOutgoing) {
  constexpr float kSharpest = 0.125f;  // Keeps the step within four units.
  return (rightOfIncoming + rightOfOutgoing) / std::max(1 + glm::dot(rightOfIncoming, rightOfOutgoing), kSharpest);
}

// These take tidied polygons.

bool IsConvex(const std::vector<glm::vec2>& corners);
/// With every sharp corner replaced by an arc of that radius, or as large a one as its edges allow.
std::vector<glm::vec2> Rounded(const std::vector<glm::vec2>& corners, float radius);
/// Three indices for each triangle.
std::vector<int> Triangulate(const std::vector<glm::vec2>& corners);
/// Few convex polygons, of at most `maxCorners` each, that make it up together.
std::vector<std::vector<glm::vec2>> ConvexPieces(const std::vector<glm::vec2>& corners, size_t maxCorners);

}  // namespace engine
