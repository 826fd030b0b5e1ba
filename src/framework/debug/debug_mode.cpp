/*
 * Keeps one on/off switch in a slot backed by the preferences, and counts taps toward flipping it
 * in the singleton component. Either way of changing it ends in SetIsOn, which tells the
 * subscribers of OnChanged.
 */
#include "framework/debug/debug_mode.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/storage/preferences.h"

namespace framework {
namespace {

constexpr std::string_view kPreference = "DebugModeIsOn";
constexpr int kTapsToSwitchOn = 10;

struct Switch {
  bool isOn = engine::Preferences::GetInt(kPreference) == 1;
};

/// Apart from the switch, so that subscribing does not read the preferences.
struct Changes {
  DebugMode::OnDelegateChanged event;
};

}  // namespace

engine::Ref<DebugMode>& DebugMode::Instance() { return engine::Singleton<DebugMode>(); }

DebugMode::OnDelegateChanged& DebugMode::OnChanged() { return engine::Slot<Changes>().event; }

bool DebugMode::IsOn() { return engine::Slot<Switch>().isOn; }

void DebugMode::SetIsOn(bool isOn) {
  engine::Preferences::SetInt(kPreference, isOn ? 1 : 0);
  engine::Preferences::Flush();
  // Set before the event, so that a listener that asks IsOn gets the new state.
  engine::Slot<Switch>().isOn = isOn;
  engine::Log("Debug mode is {}", isOn ? "ON" : "OFF");
  OnChanged().Raise(isOn);
}

int DebugMode::Count() { return Instance() ? Instance()->_count : 0; }

void DebugMode::SetCount(int count) {
  if (!Instance()) return;
  // A count of 10 is kept and turns the switch on; 11 is stored as 0 and turns it off, so the next
  // round starts afresh.
  Instance()->_count = count > kTapsToSwitchOn ? 0 : count;
  if (count >= kTapsToSwitchOn) SetIsOn(count == kTapsToSwitchOn);
}

void DebugMode::Awake() {
  if (engine::ClaimSingleton(*this)) engine::Scenes::KeepAcrossLoads(GetNode());
}

void DebugMode::StartService() {
  engine::StartSlot<Changes>();
  engine::StartSlot<Switch>();
}

}  // namespace framework
