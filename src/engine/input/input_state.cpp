/*
 * Turns a queue of input changes into one frame at a time. `BeginFrame` clears what belonged to
 * the last frame and applies changes in order until an `Apply` returns false; that change and all
 * behind it stay queued, so their order is kept. The pointers are then combined into the primary
 * one.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {
namespace {

bool HasChanged(const Pointer& pointer) { return pointer.wentDown || pointer.wentUp || pointer.isCancelled; }

void SetHeld(Pointer& pointer, bool isHeld) {
  pointer.wentDown = isHeld && !pointer.isHeld;
  pointer.wentUp = !isHeld && pointer.isHeld;
  pointer.isHeld = isHeld;
}

void TakeAway(Pointer& pointer) {
  SetHeld(pointer, false);
  pointer.isCancelled = true;
}

}  // namespace

void InputState::BeginFrame() {
  // Pointers that left stay listed for the rest of their last frame, so that their release can be
  // read.
  std::erase_if(_frame.pointers, [](const Pointer& pointer) { return pointer.IsLeaving(); });
  for (Pointer& pointer : _frame.pointers) pointer.wentDown = pointer.wentUp = false;
  _frame.changedKeys.reset();
  _frame.wheel = 0;
  _frame.text.clear();

  const auto apply = [this](const auto& change) { return Apply(change); };
  while (!_pending.empty() && std::visit(apply, _pending.front())) _pending.pop_front();
  UpdatePrimary();
}

bool InputState::Apply(const PointerChange& change) {
  auto pointer = std::ranges::find(_frame.pointers, change.id, &Pointer::id);
  if (pointer == _frame.pointers.end()) {
    // A finger exists only from its press on. A stray move or release counts as done, since
    // waiting would block the queue.
    const bool appears = change.id == kMouse ? change.action != Action::Cancel : change.action == Action::Press;
    if (!appears) return true;
    pointer = _frame.pointers.insert(pointer, {.id = change.id});
  }
  // Even a move waits, so the press keeps its position: of a press, move and release queued
  // together, the first fills one frame and the other two the next.
  if (HasChanged(*pointer)) return false;

  if (change.action == Action::Cancel) {
    TakeAway(*pointer);
    return true;
  }
  pointer->position = change.position;
  if (change.action != Action::Move) SetHeld(*pointer, change.action == Action::Press);
  if (!pointer->IsTouch()) _frame.primary.position = change.position;
  return true;
}

bool InputState::Apply(const KeyChange& change) {
  const auto key = size_t(change.key);
  // Only presses are withheld; a key already down can still come up.
  if (change.key == Key::None || (change.isHeld && _keyHolder)) return true;
  if (_frame.heldKeys[key] != change.isHeld) {
    if (_frame.changedKeys[key]) return false;
    _frame.heldKeys[key] = change.isHeld;
    _frame.changedKeys[key] = true;
  }
  // A key that is reported as held again is repeating.
  if (change.isHeld && change.key == Key::Backspace) _frame.text += '\b';
  if (change.isHeld && change.key == Key::Enter) _frame.text += '\n';
  return true;
}

bool InputState::Apply(float wheelSteps) {
  _frame.wheel += wheelSteps;
  return true;
}

bool InputState::Apply(const std::string& text) {
  _frame.text += text;
  return true;
}

bool InputState::Apply(Interruption) {
  // The marks below are overwritten, so this frame must not hold any yet.
  if (_frame.changedKeys.any() || std::ranges::any_of(_frame.pointers, HasChanged)) return false;
  std::ranges::for_each(_frame.pointers, TakeAway);
  // No key has changed, so the swap leaves none held and marks those that were as changed: they
  // read as having gone up.
  std::swap(_frame.changedKeys, _frame.heldKeys);
  return true;
}

void InputState::UpdatePrimary() {
  glm::vec2 sum{0};
  int fingers = 0;
  for (const Pointer& pointer : _frame.pointers) {
    if (!pointer.IsTouch()) continue;
    // Used when no finger is held any more: the primary pointer then stays where the last one
    // lifted. Otherwise the mean replaces it, (200, 300) for fingers at (100, 200) and (300, 400).
    _frame.primary.position = pointer.position;
    if (!pointer.isHeld) continue;
    sum += pointer.position;
    ++fingers;
  }
  if (fingers > 0) _frame.primary.position = sum / float(fingers);
  // A second finger makes no new press, and the release comes only when nothing is held.
  SetHeld(_frame.primary, std::ranges::any_of(_frame.pointers, &Pointer::isHeld));
}

}  // namespace engine
