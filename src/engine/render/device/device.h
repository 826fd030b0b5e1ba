#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/device/batch.h"
#include "engine/render/device/sdl_handles.h"
#include "engine/render/picture.h"
#include "engine/render/window_settings.h"

namespace engine {

class Painter;

/// The renderer of a run, kept in a slot. It starts closed; the first capture without a window opens it offscreen.
class Device {
 public:
  /// SDL's video subsystem, for as long as this lives.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  /// Throws `NoDisplayError` where no window can be shown.
  void OpenWindow(const WindowSettings& settings);
  SDL_Window* Window() const { return _window.get(); }
  bool IsOnScreen() const { return _isOnScreen; }

  /// Of the window, in pixels, which on a dense display are more than its size in points.
  glm::ivec2 OutputSize() const;
  /// Draws a frame to the window and shows it.
  void Present(const std::function<void(Painter&)>& draw);
  Picture Capture(glm::ivec2 size, const std::function<void(Painter&)>& draw);
  void OnTexturesLost() { _batch->ForgetImages(); }
  /// The window's next frame is drawn even if it is the same as the last, as after the window was covered.
  void Invalidate() {
    if (_batch) _batch->Invalidate();
  }

  DrawStats Stats() const;

 private:
  void OpenOffscreen();
  void CreateRenderer(std::uint32_t flags);
  /// False if the frame was the window's last one again, and so was not drawn.
  bool Draw(SDL_Texture* target, glm::ivec2 size, const std::function<void(Painter&)>& draw);

  std::optional<Video> _video;
  SdlHandle<SDL_Window> _window;
  SdlHandle<SDL_Renderer> _renderer;
  std::optional<Batch> _batch;
  bool _isOnScreen = false;
  double _lastShown = 0;
};

}  // namespace engine
