#pragma once

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

namespace engine {

struct WindowSettings {
  std::string title;
  std::string icon;            ///< The resource path of a sprite.
  glm::ivec2 size{1280, 720};  ///< In points.
  bool fullscreen = false;
};

class NoDisplayError : public std::runtime_error {
 public:
  NoDisplayError() : std::runtime_error("there is no display to open a window on") {}
};

/// Throws `NoDisplayError` where no window can be shown. Needs no run, so that it can come before anything is written.
void RequireDisplay();

/// A message in a box of the system's own, for what must be said where the game cannot open. Waits until the player
/// closes it. Needs a display but no run, and where it cannot be shown it is not.
void ShowAlert(const std::string& title, const std::string& text);

}  // namespace engine
