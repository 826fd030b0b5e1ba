#pragma once

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

namespace engine {

struct WindowSettings {
  std::string title;
  glm::ivec2 size{1280, 720};  ///< In points.
  bool fullscreen = false;
};

class NoDisplayError : public std::runtime_error {
 public:
  NoDisplayError() : std::runtime_error("there is no display to open a window on") {}
};

}  // namespace engine
