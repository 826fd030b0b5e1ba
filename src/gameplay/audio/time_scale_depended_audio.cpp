/*
 * Finds the node's audio source on demand, and sets its pitch to the time scale times a base
 * pitch.
 */
#include "gameplay/audio/time_scale_depended_audio.h"

#include "data/player/player_data.h"
#include "data/registry/app.h"
#include "engine/core/time.h"

namespace gameplay {

void TimeScaleDependedAudio::Awake() {
  if (engine::AudioSource* audio = Audio()) audio->SetEnabled(data::App::UserData().Sound.Value());
}

// The source is kept once found; until then, each call looks for it again.
engine::AudioSource* TimeScaleDependedAudio::Audio() {
  if (!_audio) _audio = GetComponent<engine::AudioSource>();
  return _audio;
}

void TimeScaleDependedAudio::FollowTimeScale(float pitch) {
  if (engine::AudioSource* audio = Audio()) audio->SetPitch(engine::Time::Scale() * pitch);
}

}  // namespace gameplay
