/*
 * Translates SDL events into calls on the `InputState` in the slot, which queues them until its
 * next `BeginFrame`. Mouse positions are first divided by the window's size, finger positions
 * already come as fractions, and both then pass through `ToScreen`, which turns the vertical axis
 * over. Events that SDL derives from the other kind of device are dropped, so that one touch or
 * click is not counted twice.
 */
#include "engine/input/device_events.h"

#include <SDL.h>

#include <utility>

#include "engine/core/slot.h"
#include "engine/input/input_state.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// By their place on the keyboard, so that they work in any layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_MENU, Key::Menu},
    {SDL_SCANCODE_APPLICATION, Key::Menu},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_KP_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_KP_PLUS, Key::Equals},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
};

/// `fraction` runs from the window's top left corner to its bottom right one.
glm::vec2 ToScreen(glm::vec2 fraction) { return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(Screen::Size()); }

// A key that is not in the table is ignored. SDL's repeats also arrive as pressed and are passed
// on, since `InputState` makes repeated Backspace and Enter characters from them.
void FeedKey(InputState& input, const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.scancode) input.SetKey(key, event.state == SDL_PRESSED);
  }
}

void FeedButton(InputState& input, const SDL_MouseButtonEvent& event, glm::vec2 windowSize) {
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  // In a window of 800 by 600, a click at (200, 150) is the fraction (0.25, 0.25); on a screen of
  // 1600 by 1200 pixels it lands at (400, 900).
  const glm::vec2 position = ToScreen(glm::vec2(event.x, event.y) / windowSize);
  event.state == SDL_PRESSED ? input.Press(kMouse, position) : input.Release(kMouse, position);
}

void FeedFinger(InputState& input, const SDL_TouchFingerEvent& event) {
  // A touch pad's fingers are not on the screen; they already move the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT || event.touchId == SDL_MOUSE_TOUCHID) return;
  const glm::vec2 position = ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) input.Press(event.fingerId, position);
  if (event.type == SDL_FINGERMOTION) input.Move(event.fingerId, position);
  if (event.type == SDL_FINGERUP) input.Release(event.fingerId, position);
}

}  // namespace

void FeedInput(const SDL_Event& event, glm::vec2 windowSize) {
  InputState& input = Slot<InputState>();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // The mouse moves whether or not a button is down, so this also serves for hovering.
      return input.Move(kMouse, ToScreen(glm::vec2(event.motion.x, event.motion.y) / windowSize));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(input, event.button, windowSize);
    case SDL_MOUSEWHEEL:
      // The precise value keeps the fractions of a step that smooth wheels and touch pads report.
      return input.Scroll(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(input, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(input, event.key);
    case SDL_TEXTINPUT:
      // The text is copied into a string here, so the queue does not depend on the event's buffer.
      return input.Type(event.text.text);
    case SDL_WINDOWEVENT:
      // A press that is under way ends as cancelled, not as a click.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.Cancel(kMouse);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Interrupt();
      return;
  }
}

}  // namespace engine
