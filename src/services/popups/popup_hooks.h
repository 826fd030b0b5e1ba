#pragma once

#include "engine/core/event.h"
#include "engine/core/slot.h"

namespace services {

/// What the rate and shop popups ask of the ads, which lie above them. The application connects the two.
struct PopupHooks {
  static PopupHooks& Get() { return engine::Slot<PopupHooks>(); }
  static void StartService() { engine::StartSlot<PopupHooks>(); }

  /// The medium rectangle would cover the popup.
  engine::Event<> hideMrec;
};

}  // namespace services
