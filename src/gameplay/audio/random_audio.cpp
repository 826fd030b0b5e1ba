/*
 * Plays a random clip over whatever is sounding, and records the call for replays.
 */
#include "gameplay/audio/random_audio.h"

#include "engine/core/random.h"
#include "replay/recorder/record_event.h"

namespace gameplay {

void RandomAudio::Describe(engine::Fields& fields) {
  TimeScaleDependedAudio::Describe(fields);
  fields.Add("clips", Clips);
  fields.AddReceiver("Play", this, &RandomAudio::Play);
}

void RandomAudio::Play(float volumeScale) {
  if (Audio() && !Clips.empty()) Audio()->PlayOneShot(engine::Random().Pick(Clips), volumeScale);
  // Recorded even if there was no source or clip to play. The event holds the volume but not the
  // clip that was picked.
  replay::RecordEvent(*this, "Play", volumeScale);
}

}  // namespace gameplay
