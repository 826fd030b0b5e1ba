/*
 * Stops and restarts the game's time and sound, and remembers in a slot which time scale to bring
 * back. Set switches the pause, while Hold catches a speed that something else sets during it.
 */
#include "ads/core/ad_pause.h"

#include "ads/core/log_text.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/scene/routine.h"

namespace ads {
namespace {

using engine::Time;

struct PauseState {
  bool isOn = false;
  float scaleAfterwards = 1;
};

engine::Routine WaitAndCall(float seconds, std::function<void()> action) {
  for (float waited = 0; waited < seconds; waited += AdPause::DeltaTime()) co_await engine::NextFrame();
  action();
}

}  // namespace

void AdPause::Set(bool pause) {
  engine::Log("PauseApp {}", Spelled(pause));
  PauseState& state = engine::Slot<PauseState>();
  // Comes first, so that a speed set since the last frame is remembered before the scale is
  // overwritten below.
  Hold();
  // Sampled only when no pause is on, as a repeated pause would read its own 0 and leave the game
  // stopped afterwards. A scale of 0.01 comes back as 1.
  if (!state.isOn) state.scaleAfterwards = Time::Scale() == 0 ? 0 : 1;
  state.isOn = pause;
  Time::SetScale(pause ? 0 : state.scaleAfterwards);
  engine::Audio().Listener().paused = pause;
}

bool AdPause::IsOn() { return engine::Slot<PauseState>().isOn; }

void AdPause::Hold() {
  if (!IsOn() || Time::Scale() == 0) return;
  engine::Slot<PauseState>().scaleAfterwards = Time::Scale();
  Time::SetScale(0);
}

void AdPause::CallLater(const engine::Object* owner, float seconds, std::function<void()> action) {
  engine::StartRoutine(owner, WaitAndCall(seconds, std::move(action)));
}

void AdPause::StartService() { engine::StartSlot<PauseState>(); }

}  // namespace ads
