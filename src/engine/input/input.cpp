/*
 * Answers what the player is doing from the frame that `InputState` last put together. Nothing is
 * stored here, so the answers change only when that frame does, and the span and the text
 * reference look straight into it.
 */
#include "engine/input/input.h"

#include "engine/core/slot.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

const InputFrame& Frame() { return Slot<InputState>().Frame(); }

}  // namespace

glm::vec2 Input::PointerPosition() { return Frame().primary.position; }
bool Input::PointerHeld() { return Frame().primary.isHeld; }
bool Input::PointerWentDown() { return Frame().primary.wentDown; }
bool Input::PointerWentUp() { return Frame().primary.wentUp; }

std::vector<glm::vec2> Input::Touches() {
  std::vector<glm::vec2> touches;
  for (const Pointer& pointer : Pointers()) {
    // A finger lifted in this frame is still among the pointers, but no longer held.
    if (pointer.IsTouch() && pointer.isHeld) touches.push_back(pointer.position);
  }
  return touches;
}

std::span<const Pointer> Input::Pointers() { return Frame().pointers; }
float Input::Wheel() { return Frame().wheel; }

bool Input::KeyHeld(Key key) { return Frame().heldKeys[size_t(key)]; }
// One bit set tells that the key switched in this frame, the other which way.
bool Input::KeyWentDown(Key key) { return Frame().changedKeys[size_t(key)] && KeyHeld(key); }
bool Input::KeyWentUp(Key key) { return Frame().changedKeys[size_t(key)] && !KeyHeld(key); }
const std::string& Input::TypedText() { return Frame().text; }

}  // namespace engine
