#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace engine {

/// Positive for a counter-clockwise outline.
float SignedArea(std::span<const glm::vec2> outline);

/// Cuts a simple polygon of either winding into triangles: three indices into `outline` for each.
std::vector<int> Triangulate(std::span<const glm::vec2> outline);

/// The step that moves a corner so that the edges into and out of it both move one unit to their right.
/// Either edge may be zero, as at the end of a line. The spike of a sharp corner is cut short.
glm::vec2 Miter(glm::vec2 incoming, glm::vec2 outgoing);

}  // namespace engine
