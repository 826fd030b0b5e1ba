#include "engine/ui/button.h"

#include "engine/audio/mixer.h"
#include "engine/core/slot.h"

namespace engine {
namespace {

/// Kept by the run, because a click often hides its button or ends its scene.
struct LastClick {
  std::shared_ptr<Playback> playback;
};

}  // namespace

void Button::StartService() { StartSlot<LastClick>(); }

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("onClick", onClick);
  fields.Add("sound", _sound);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (_sound) Slot<LastClick>().playback = Audio().Start({_sound, std::make_shared<Emitter>()});
  Click();
}

}  // namespace engine
