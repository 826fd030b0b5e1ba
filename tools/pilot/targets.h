#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pilot {

/// The node names and captions that a pointer could hit now, or after scrolling; each once.
std::vector<std::string> TargetNames();
/// A point on each thing that a pointer could hit now.
std::vector<glm::vec2> TargetPoints();
/// A point at which a pointer hits the target of that name or caption. If that takes scrolling, it is done.
std::optional<glm::vec2> Locate(std::string_view target);

}  // namespace pilot
