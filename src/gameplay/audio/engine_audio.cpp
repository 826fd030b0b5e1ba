/*
 * Mutes an engine loop by setting its volume to 0, and unmutes it by restoring the volume noted in
 * `Awake`.
 */
#include "gameplay/audio/engine_audio.h"

namespace gameplay {

void EngineAudio::Describe(engine::Fields& fields) {
  TimeScaleDependedAudio::Describe(fields);
  fields.Add("maxPitch", MaxPitch);
}

void EngineAudio::Awake() {
  TimeScaleDependedAudio::Awake();
  if (Audio()) _volume = Audio()->Volume();
}

void EngineAudio::SetMuted(bool mute) {
  _mute = mute;
  if (Audio()) Audio()->SetVolume(mute ? 0 : _volume);
}

}  // namespace gameplay
