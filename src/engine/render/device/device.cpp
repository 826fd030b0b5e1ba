#include "engine/render/device/device.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string_view>

#include "engine/core/slot.h"
#include "engine/render/capture.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{320, 180};
/// How long a frame waits for the new images that it shows, before it shows what it has: the images come in the frames
/// after. Within it, the maker's threads make a screenful of drawings, and the frame is still shown in time.
constexpr std::chrono::milliseconds kImageWait{8};

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

/// With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !IsSet("SDL_VIDEODRIVER");
}

/// Blending over a transparent target leaves the colours multiplied by their alpha.
void DivideByAlpha(Picture& picture) {
  for (Pixel& pixel : picture.Pixels()) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::uint8_t(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
  }
}

}  // namespace

Device::Video::Video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError();
}

Device::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void RequireDisplay() {
  // Wayland's client library prints a complaint of its own when it is tried outside a session.
  if (!IsSet("XDG_RUNTIME_DIR") && !IsSet("WAYLAND_DISPLAY") && std::string_view(SDL_GetPlatform()) == "Linux") {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  }
  const Device::Video video;
  if (FellBackToNoDisplay()) throw NoDisplayError();
}

void ShowAlert(const std::string& title, const std::string& text) {
  const Device::Video video;
  // Where the box cannot be shown, the caller's own line has said it.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void Device::OpenWindow(const WindowSettings& settings) {
  RequireDisplay();
  _video.emplace();
  const std::uint32_t flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window = Own(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 settings.size.x, settings.size.y, flags | SDL_WINDOW_HIDDEN),
                "Cannot open a window");
  SDL_SetWindowMinimumSize(Window(), kSmallestWindow.x, kSmallestWindow.y);
  CreateRenderer(SDL_RENDERER_PRESENTVSYNC);
  _batch->WarmUp();
  SDL_ShowWindow(Window());  // Only now: making a renderer can replace the native window.
  _isOnScreen = true;
}

void Device::OpenOffscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that SDL makes of a signal.
  _video.emplace();
  _window = Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "Cannot draw offscreen");
  CreateRenderer(0);
}

void Device::CreateRenderer(std::uint32_t flags) {
  _renderer = Own(SDL_CreateRenderer(Window(), -1, flags | SDL_RENDERER_TARGETTEXTURE), "Cannot make a renderer");
  _batch.emplace(_renderer.get());
}

glm::ivec2 Device::OutputSize() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return size;
}

void Device::Present(const std::function<void(Painter&)>& draw) {
  // A window that is shown the same frame again keeps the one it has.
  if (Draw(nullptr, OutputSize(), draw)) SDL_RenderPresent(_renderer.get());
  _lastShown = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DrawStats Device::Stats() const {
  DrawStats stats = _batch ? _batch->Stats() : DrawStats();
  stats.lastShown = _lastShown;
  return stats;
}

Picture Device::Capture(glm::ivec2 size, const std::function<void(Painter&)>& draw) {
  if (!_batch) OpenOffscreen();
  // Destroying the target gives the renderer its window back, also when `draw` throws.
  const auto target =
      Own(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
          "Cannot make a target to capture");
  Draw(target.get(), size, draw);

  Picture picture(size);
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                           size.x * int(sizeof(Pixel))) != 0) {
    ThrowSdlError("Cannot read a capture");
  }
  DivideByAlpha(picture);
  return picture;
}

bool Device::Draw(SDL_Texture* target, glm::ivec2 size, const std::function<void(Painter&)>& draw) {
  if (SDL_SetRenderTarget(_renderer.get(), target) != 0) ThrowSdlError("Cannot draw to a target");
  const auto waitForImages = std::chrono::steady_clock::now() + kImageWait;
  _batch->Begin(size, target == nullptr);
  do {
    if (target != nullptr) _batch->Clear({});
    Painter painter(*_batch, size);
    draw(painter);
  } while (_batch->DrawAgain(waitForImages));
  return _batch->End();
}

Picture Capture(glm::ivec2 size, const std::function<void(Painter&)>& draw) {
  return Slot<Device>().Capture(size, draw);
}

DrawStats LastDrawStats() { return Slot<Device>().Stats(); }

}  // namespace engine
