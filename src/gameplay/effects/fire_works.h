#pragma once

#include "engine/audio/audio_source.h"

namespace gameplay {

/// Celebrates a new record, all over the view, until the scene ends.
class FireWorks : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("sound", _sound); }
  void Begin() { StartRoutine(Fire()); }

 private:
  engine::Routine Fire();
  void Bang(float pan, float strength) const;

  engine::Sound _sound;
};

}  // namespace gameplay
