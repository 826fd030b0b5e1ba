#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/key.h"
#include "engine/input/pointer.h"

namespace engine {

struct InputFrame {
  std::vector<Pointer> pointers;
  Pointer primary;  ///< All pointers taken as one.
  std::bitset<kKeyCount> heldKeys;
  std::bitset<kKeyCount> changedKeys;
  float wheel = 0;
  std::string text;
};

/// The side of `Input` that a window, or whatever stands in for one, feeds. It lives in a slot.
///
/// A button changes at most once in a frame, and what comes after a second change waits for the next one. So the
/// shortest tap is still seen going down in one frame, where it went down, and coming up in another.
class InputState {
 public:
  void Move(PointerId id, glm::vec2 position) { _pending.push_back(PointerChange{id, position, Action::Move}); }
  void Press(PointerId id, glm::vec2 position) { _pending.push_back(PointerChange{id, position, Action::Press}); }
  void Release(PointerId id, glm::vec2 position) { _pending.push_back(PointerChange{id, position, Action::Release}); }
  /// The pointer is gone, as when the mouse leaves the window.
  void Cancel(PointerId id) { _pending.push_back(PointerChange{id, {}, Action::Cancel}); }
  void Scroll(float steps) { _pending.push_back(steps); }
  void SetKey(Key key, bool isHeld) { _pending.push_back(KeyChange{key, isHeld}); }
  void Type(std::string text) { _pending.push_back(std::move(text)); }
  /// Lets go of every pointer and key, whose releases would not be reported.
  void Interrupt() { _pending.push_back(Interruption{}); }
  /// No key goes down for as long as `owner` lives: for something that lies over the whole application.
  void WithholdKeys(const Object* owner) { _keyHolder = owner; }

  void BeginFrame();
  const InputFrame& Frame() const { return _frame; }

 private:
  enum class Action { Move, Press, Release, Cancel };
  struct PointerChange {
    PointerId id;
    glm::vec2 position;
    Action action;
  };
  struct KeyChange {
    Key key;
    bool isHeld;
  };
  struct Interruption {};

  // Each returns false if the change has to wait for the next frame.
  bool Apply(const PointerChange& change);
  bool Apply(const KeyChange& change);
  bool Apply(float wheelSteps);
  bool Apply(const std::string& text);
  bool Apply(Interruption);

  void UpdatePrimary();

  std::deque<std::variant<PointerChange, KeyChange, float, std::string, Interruption>> _pending;
  InputFrame _frame;
  Ref<const Object> _keyHolder;
};

}  // namespace engine
