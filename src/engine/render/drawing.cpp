#include "engine/render/drawing.h"

#include "engine/core/slot.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/device/device.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace engine {

Event<Painter&>& Drawing::Overlays() { return Slot<Event<Painter&>>(); }

void Drawing::StartService() { StartSlot<Event<Painter&>>(); }

void Drawing::DrawScreen(Painter& painter) {
  const Camera* camera = Camera::Main();
  camera ? camera->Draw(painter) : painter.Clear(kBlack);
  Overlays().Raise(painter);
}

void Drawing::Present() {
  Device& device = Slot<Device>();
  if (device.IsOnScreen()) device.Present(DrawScreen);
}

Picture Drawing::CaptureScreen() { return Capture(Screen::Size(), DrawScreen); }

}  // namespace engine
