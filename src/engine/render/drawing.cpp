/*
 * Builds a frame from the main camera's view with the overlays raised on top. The window and a
 * capture are both handed the same DrawScreen, so they can differ in size but not in content.
 * StartService starts the two slots that the accessors read.
 */
#include "engine/render/drawing.h"

#include "engine/core/slot.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/device/device.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

struct WorldCover {
  std::function<bool()> isHidden;
};

}  // namespace

Event<Painter&>& Drawing::Overlays() { return Slot<Event<Painter&>>(); }

std::function<bool()>& Drawing::OverlaysHideWorld() { return Slot<WorldCover>().isHidden; }

void Drawing::StartService() {
  StartSlot<Event<Painter&>>();
  StartSlot<WorldCover>();
}

void Drawing::DrawScreen(Painter& painter) {
  const std::function<bool()>& isHidden = OverlaysHideWorld();
  // An unset function counts as "not hidden", so the world is drawn unless a function is set and
  // returns true.
  if (!isHidden || !isHidden()) {
    const Camera* camera = Camera::Main();
    camera ? camera->Draw(painter) : painter.Clear(kBlack);
  }
  Overlays().Raise(painter);
}

void Drawing::Present() {
  Device& device = Slot<Device>();
  if (device.IsOnScreen()) device.Present(DrawScreen);
}

Picture Drawing::CaptureScreen() { return Capture(Screen::Size(), DrawScreen); }

}  // namespace engine
