/*
 * Moves tweens from waiting to running to ended. `Tweens::Advance` feeds time to those on one
 * clock; each counts off its delay, begins once, then turns the time passed into eased progress
 * for its apply function. Ending only marks a tween, and the list is cleared after the loop, so
 * callbacks may kill, complete or add tweens while it is being walked.
 */
#include "engine/animation/tween.h"

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/scene/node.h"

namespace engine {

void Tween::Complete() {
  if (!HasEnded() && !_hasBegun) Begin();
  if (HasEnded()) return;
  // Killed before the last value and the callback, so a second `Complete` from inside them does
  // nothing.
  Kill();
  ApplyAt(_runs == kForever ? 1 : _runs);
  if (_onComplete) _onComplete();
}

void Tween::Advance(float seconds) {
  _elapsed += seconds;
  const double running = _elapsed - _delay;
  if (running < 0) return;
  // This also keeps a zero duration from the division below, even for a tween that runs forever.
  // Three runs of 0.5 seconds complete 1.5 seconds after the delay.
  if (_duration <= 0 || (_runs != kForever && running >= double(_duration) * _runs)) return Complete();
  if (!_hasBegun) Begin();
  if (!HasEnded()) ApplyAt(running / _duration);
}

void Tween::Begin() {
  // This must come before `_hasBegun` is set: `Replace` kills begun tweens of the same target and
  // property, and would otherwise kill this one too.
  if (!_property.empty()) Tweens::Replace(*this);
  _hasBegun = true;
  if (_makeApply) _apply = _makeApply();
  if (_onStart) _onStart();
}

void Tween::ApplyAt(double runs) const {
  // A whole number is the end of a run, not the start of the next: 2 gives run 1 with progress 1,
  // and 2.5 gives run 2 with progress 0.5. With PingPong, run 1 is a way back, so 2 ends at 0.
  const double run = std::max(0.0, std::ceil(runs) - 1);
  const auto progress = float(runs - run);
  const bool isWayBack = _loop == Loop::PingPong && std::fmod(run, 2) == 1;
  if (_apply) _apply(Evaluate(_ease, isWayBack ? 1 - progress : progress));
}

Tween& Tweens::Add(const Object* target, std::string_view property, float seconds,
                   std::function<std::function<void(float)>()> makeApply) {
  Tween& tween = *Slot<Tweens>()._tweens.emplace_back(std::make_unique<Tween>());
  tween._target = target;
  tween._property = property;
  tween._duration = seconds;
  tween._makeApply = std::move(makeApply);
  return tween;
}

template <class Action>
void Tweens::ForEachOf(Lifetime target, Action action) {
  if (target == Lifetime()) return;
  const auto& tweens = Slot<Tweens>()._tweens;
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {  // Callbacks may add more.
    if (tweens[i]->_target == target && !tweens[i]->HasEnded()) action(*tweens[i]);
  }
}

void Tweens::Kill(const Object* target) {
  ForEachOf(target, [](Tween& tween) { tween.Kill(); });
}

void Tweens::Complete(const Object* target) {
  ForEachOf(target, [](Tween& tween) { tween.Complete(); });
}

bool Tweens::IsRunning(const Object* target) {
  bool any = false;
  ForEachOf(target, [&any](Tween&) { any = true; });
  return any;
}

void Tweens::Replace(const Tween& successor) {
  ForEachOf(successor._target, [&](Tween& tween) {
    if (tween._hasBegun && tween._property == successor._property) tween.Kill();
  });
}

void Tweens::Advance(TweenClock clock, float seconds) {
  auto& tweens = Slot<Tweens>()._tweens;
  // Tweens added by callbacks wait for the next call, as `count` is fixed. An index outlasts the
  // growth of the vector, and the reference holds because each tween is allocated by itself.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween& tween = *tweens[i];
    if (tween._clock != clock || tween.HasEnded()) continue;
    if (!Guarded("a tween", [&] { tween.Advance(seconds); })) tween.Kill();
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->HasEnded(); });
}

Tween& TweenPosition(Node& node, glm::vec2 to, float seconds) {
  const auto get = [&node] { return node.Position2(); };
  const auto set = [&node](glm::vec2 position) { node.SetPosition(position); };
  return TweenProperty(&node, "position", get, set, to, seconds);
}

// Uses the same property name as `TweenPosition`, so either replaces the other on one node.
Tween& TweenLocalPosition(Node& node, glm::vec2 to, float seconds) {
  const auto get = [&node] { return glm::vec2(node.LocalPosition()); };
  const auto set = [&node](glm::vec2 position) { node.SetLocalPosition(position); };
  return TweenProperty(&node, "position", get, set, to, seconds);
}

Tween& TweenLocalAngle(Node& node, float degrees, float seconds) {
  const auto get = [&node] { return node.LocalAngle(); };
  const auto set = [&node](float angle) { node.SetLocalAngle(angle); };
  return TweenProperty(&node, "angle", get, set, degrees, seconds);
}

Tween& TweenScale(Node& node, glm::vec2 to, float seconds) {
  const auto get = [&node] { return node.LocalScale(); };
  const auto set = [&node](glm::vec2 scale) { node.SetLocalScale(scale); };
  return TweenProperty(&node, "scale", get, set, to, seconds);
}

// The wait is the tween's duration, not its delay. There is nothing to apply, so completing it
// just runs `action`.
Tween& CallAfter(const Object* owner, float seconds, std::function<void()> action) {
  return Tweens::Add(nullptr, {}, seconds, nullptr).OwnedBy(owner).OnComplete(std::move(action));
}

}  // namespace engine
