#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Products taken component by component.
namespace framework::VectorExtend {

inline glm::vec2 Multi(glm::vec2 a, glm::vec2 b) { return a * b; }
inline glm::vec3 Multi(glm::vec3 a, glm::vec3 b) { return a * b; }
inline glm::vec3 Multi(glm::vec3 a, float x, float y, float z) { return a * glm::vec3(x, y, z); }

}  // namespace framework::VectorExtend
