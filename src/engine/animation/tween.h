#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Node;

enum class TweenClock { Game, Unscaled, PhysicsSteps };
enum class Loop { Restart, PingPong };

/// A change over time: linear, once and on game time unless told otherwise. It ends with its target, and handles to it
/// read null once it has ended.
///
///     TweenScale(button, 1, 0.5f).Eased(Ease::OutBack).Unscaled().OnComplete([this] { Enable(); });
class Tween : public Object {
 public:
  static constexpr int kForever = -1;

  Tween& Eased(Ease ease) { return Set(_ease, ease); }
  Tween& Delayed(float seconds) { return Set(_delay, seconds); }
  /// Runs at normal speed whatever the time scale.
  Tween& Unscaled() { return Set(_clock, TweenClock::Unscaled); }
  Tween& OnPhysicsSteps() { return Set(_clock, TweenClock::PhysicsSteps); }
  /// `runs` counts the way there and the way back apart.
  Tween& Looped(int runs, Loop loop = Loop::Restart) { return Set(_runs, runs).Set(_loop, loop); }
  /// Also ends with `owner`: for callbacks that use an object which can go before the target does.
  Tween& OwnedBy(const Object* owner) { return Set(_owner, Lifetime(owner)); }
  /// Called when the delay is over.
  Tween& OnStart(std::function<void()> callback) { return Set(_onStart, std::move(callback)); }
  Tween& OnComplete(std::function<void()> callback) { return Set(_onComplete, std::move(callback)); }

  /// Ends it where it is, without callbacks.
  void Kill() { EndLifetime(); }
  /// Jumps to its end and runs the callbacks that are still due.
  void Complete();

 private:
  friend class Tweens;
  using Apply = std::function<void(float)>;

  template <class T>
  Tween& Set(T& setting, T value) {
    setting = std::move(value);
    return *this;
  }
  bool HasEnded() const { return !_target.IsAlive() || !_owner.IsAlive() || !Lifetime(this).IsAlive(); }
  void Advance(float seconds);
  void Begin();
  /// `runs` counts those that have passed, with a fraction: 2.5 is halfway through the third.
  void ApplyAt(double runs) const;

  Lifetime _target;
  Lifetime _owner;
  std::string_view _property;
  std::function<Apply()> _makeApply;
  Apply _apply;
  std::function<void()> _onStart;
  std::function<void()> _onComplete;
  float _duration = 0;
  float _delay = 0;
  double _elapsed = 0;
  int _runs = 1;
  Ease _ease = Ease::Linear;
  Loop _loop = Loop::Restart;
  TweenClock _clock = TweenClock::Game;
  bool _hasBegun = false;
};

/// The tweens of a run.
class Tweens {
 public:
  /// When the delay is over, `makeApply` gives what takes the eased progress. A tween that names its `property`
  /// replaces, at that moment, the one that is changing the same property of the same target.
  static Tween& Add(const Object* target, std::string_view property, float seconds,
                    std::function<std::function<void(float)>()> makeApply);

  // These concern the tweens of `target`, waiting or running, and not its delayed calls.
  static void Kill(const Object* target);
  static void Complete(const Object* target);
  static bool IsRunning(const Object* target);

  static void Advance(TweenClock clock, float seconds);

 private:
  friend class Tween;
  template <class Action>
  static void ForEachOf(Lifetime target, Action action);
  static void Replace(const Tween& successor);

  std::vector<std::unique_ptr<Tween>> _tweens;
};

/// Hands `set` a number, vector or colour that goes from `from` to `to`.
template <class T, class Setter>
Tween& TweenValue(const Object* target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
  return Tweens::Add(target, {}, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

/// Takes a property from the value that it has when the delay is over to `to`. `property` must be a literal.
template <class Getter, class Setter>
Tween& TweenProperty(const Object* target, std::string_view property, Getter get, Setter set,
                     std::invoke_result_t<Getter> to, float seconds) {
  return Tweens::Add(target, property, seconds,
                     [=] { return [=, from = get()](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

// The node is the target. Positions keep z.
Tween& TweenPosition(Node& node, glm::vec2 to, float seconds);
Tween& TweenLocalPosition(Node& node, glm::vec2 to, float seconds);
Tween& TweenLocalAngle(Node& node, float degrees, float seconds);
Tween& TweenScale(Node& node, glm::vec2 to, float seconds);
inline Tween& TweenScale(Node& node, float to, float seconds) { return TweenScale(node, glm::vec2(to), seconds); }

/// For anything with `GetColor` and `SetColor`, which is the target.
template <class Tinted>
Tween& TweenColor(Tinted& tinted, Color to, float seconds) {
  const auto get = [&tinted] { return Color(tinted.GetColor()); };
  return TweenProperty(
      &tinted, "color", get, [&tinted](Color color) { tinted.SetColor(color); }, to, seconds);
}

/// Calls `action` after that much game time (add `.Unscaled()` for real time), unless `owner` has gone by then.
Tween& CallAfter(const Object* owner, float seconds, std::function<void()> action);

}  // namespace engine
