#include "engine/runtime/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/input/device_events.h"
#include "engine/render/capture.h"
#include "engine/render/device/device.h"
#include "engine/render/draw_sprites.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

constexpr int kRateWithoutVsync = 60;
constexpr int kIconSize = 128;

SDL_Window* Native() { return Slot<Device>().Window(); }

glm::vec2 SizeInPoints() {
  glm::ivec2 size(0);
  SDL_GetWindowSize(Native(), &size.x, &size.y);
  return size;
}

/// Just under the display's period. Vsync sets the pace where it works, but a driver may promise it and not wait, as
/// for a covered window.
std::chrono::steady_clock::duration ShortestFrame() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Native()), &mode);
  return std::chrono::steady_clock::duration(std::chrono::seconds(1)) /
         (mode.refresh_rate > 0 ? mode.refresh_rate + 1 : kRateWithoutVsync);
}

void SetIcon(const Sprite& sprite) {
  const Picture icon = Capture(glm::ivec2(kIconSize), [&](Painter& painter) {
    DrawSprite(painter, sprite, {{0, 0}, painter.Size()}, kWhite);
  });
  SDL_SetWindowIcon(Native(), ViewAsSurface(icon).get());
}

}  // namespace

std::string PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales && locales->language ? locales->language : "en";
  SDL_free(locales);
  return language;
}

Window::Window(Runtime& runtime, const WindowSettings& settings) : _runtime(runtime) {
  Slot<Device>().OpenWindow(settings);
  Screen::SetSize(Slot<Device>().OutputSize());
  if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(Native()), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
    Screen::SetDpi(dpi);
  }
  if (const Sprite icon = Sprite::Find(settings.icon)) SetIcon(icon);
  Application::UrlOpened().Subscribe(nullptr, [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
  });
}

void Window::RunUntilQuit() {
  _lastFrame = _nextFrame = Clock::now();  // The time that a launch took is no frame's.
  while (!Application::IsQuitRequested()) RunFrame();
  _runtime.Quit();
}

void Window::RunFrame() {
  SDL_Event event;
  if (_isHidden) {
    if (SDL_WaitEvent(&event)) Handle(event);
    return;
  }
  std::this_thread::sleep_until(_nextFrame);
  while (SDL_PollEvent(&event)) Handle(event);
  Screen::SetSize(Slot<Device>().OutputSize());

  const Clock::time_point now = Clock::now();
  _runtime.Frame(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count());
  _nextFrame = std::max(_nextFrame + ShortestFrame(), Clock::now());
}

void Window::Handle(const SDL_Event& event) {
  FeedInput(event, SizeInPoints());
  if (event.type == SDL_QUIT) Application::Quit();
  if (event.type == SDL_RENDER_DEVICE_RESET) Slot<Device>().OnTexturesLost();
  // Uncovered, moved or resized, the window may have lost what it showed.
  if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET) Slot<Device>().Invalidate();
  if (event.type == SDL_APP_DIDENTERBACKGROUND) SetHidden(true);
  if (event.type == SDL_APP_DIDENTERFOREGROUND) SetHidden(false);
  if (event.type == SDL_WINDOWEVENT) SetHidden(SDL_GetWindowFlags(Native()) & SDL_WINDOW_MINIMIZED);
}

void Window::SetHidden(bool hidden) {
  if (std::exchange(_isHidden, hidden) == hidden) return;
  _runtime.SetPaused(hidden);
  if (!hidden) return;
  // No frames run until the window is back, so the device must be told now to hold what it is playing.
  const bool wasPaused = std::exchange(Audio().Listener().paused, true);
  Audio().Update(0);
  Audio().Listener().paused = wasPaused;
}

}  // namespace engine
