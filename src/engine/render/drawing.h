#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/render/picture.h"

namespace engine {

class Painter;

/// What the screen shows: the main camera's view, and the overlays on it.
class Drawing {
 public:
  /// Raised after the world has been drawn, with the painter set to the screen's pixels.
  static Event<Painter&>& Overlays();
  /// Tells whether the overlays hide the whole screen, so that the world need not be drawn under them.
  static std::function<bool()>& OverlaysHideWorld();
  static void StartService();

  static void DrawScreen(Painter& painter);
  /// Shows the frame in the window, if there is one.
  static void Present();
  static Picture CaptureScreen();
};

}  // namespace engine
