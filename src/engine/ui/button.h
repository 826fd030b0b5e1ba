/*
 * Turns a click on an interactable control into an optional sound, then an event.
 */
#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent&) override;
  static void StartService();

 protected:
  // An override that skips this one leaves onClick unraised.
  virtual void Click() { onClick.Raise(); }

 private:
  Sound _sound;
};

}  // namespace engine
