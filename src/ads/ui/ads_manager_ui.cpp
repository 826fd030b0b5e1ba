/*
 * Sends a toggle's state, or a plain true for a button's click, to the debug event named in
 * _eventName.
 */
#include "ads/ui/ads_manager_ui.h"

#include "ads/facade/ads_manager.h"
#include "ads/facade/debug_switches.h"
#include "engine/ui/toggle.h"

namespace ads {

void AdsManagerUI::Awake() {
  if (auto* toggle = GetComponent<engine::Toggle>()) {
    toggle->onValueChanged.Subscribe(this, [this](bool isOn) { AdsManager::TriggerEvent(_eventName, isOn); });
  } else if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Subscribe(this, [this] { AdsManager::TriggerEvent(_eventName, true); });
  }
}

void AdsManagerUI::OnEnable() {
  auto* toggle = GetComponent<engine::Toggle>();
  const DebugSwitch* entry = DebugSwitch::Find(_eventName);
  // Set without a notification, since showing the current state must not trigger the event.
  if (toggle && entry && entry->read) toggle->SetIsOnWithoutNotify(entry->read());
}

}  // namespace ads
