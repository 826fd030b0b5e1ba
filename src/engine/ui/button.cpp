#include "engine/ui/button.h"

#include "engine/audio/mixer.h"

namespace engine {

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("onClick", onClick);
  fields.Add("sound", _sound);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (_sound) Audio().Play(_sound);
  Click();
}

}  // namespace engine
