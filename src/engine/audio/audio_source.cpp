/*
 * Keeps one playback for the clip and a short list for one-shots, all sharing one emitter, which
 * the setters change in place while they sound. Letting go of a playback is what ends it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {
namespace {

/// In slow motion hits come faster than their sounds end; beyond this many, the oldest gives way.
constexpr size_t kMaxOneShots = 6;

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields.Add("clip", _clip);
  fields.Add("loop", _loop);
  fields.Add("playOnAwake", _playOnAwake);
  fields.Add("volume", _emitter->volume);
  fields.Add("pitch", _emitter->pitch);
  fields.Add("pan", _emitter->pan);
  fields.Add("mute", _emitter->mute);
  fields.Add("range", _emitter->range);
  fields.AddCall("Play", this, &AudioSource::Play);
  fields.AddCall("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  if (_emitter->range > 0) _emitter->position = GetNode().Position2();
}

void AudioSource::Play() {
  if (IsPaused()) {
    _playback->paused = false;
  } else if (CanPlay()) {
    _playback = Audio().Start({.sound = _clip, .emitter = _emitter, .loop = _loop});
  }
}

void AudioSource::Pause() {
  if (IsPlaying()) _playback->paused = true;
}

void AudioSource::Stop() {
  _playback.reset();
  _oneShots.clear();
}

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) {
  if (!CanPlay()) return;
  // Finished shots go first, so one that still sounds is dropped only when six do. `==` is enough,
  // as the list grows by one at a time.
  std::erase_if(_oneShots, [](const auto& shot) { return shot->IsOver(); });
  if (_oneShots.size() == kMaxOneShots) _oneShots.erase(_oneShots.begin());
  _oneShots.push_back(Audio().Start({.sound = sound, .emitter = _emitter, .volume = volumeScale}));
}

void AudioSource::SetClip(const Sound& clip) {
  // Setting the same clip again lets it play on.
  if (clip == _clip) return;
  _clip = clip;
  // The new clip waits for `Play`; one-shots carry on.
  _playback.reset();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (_playback) _playback->loop = loop;
}

}  // namespace engine
