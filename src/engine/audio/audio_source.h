#pragma once

#include <memory>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it. Disabling it stops them all, and it starts none meanwhile.
/// Sound runs on real time: to follow the time scale, set the pitch.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  /// Plays the clip from its beginning, or from where it was paused.
  void Play();
  void Pause();
  /// Ends the one-shots too.
  void Stop();
  void PlayOneShot(const Sound& sound, float volumeScale = 1);
  /// These two are about the clip. It counts as playing while a pitch of 0 or the listener's pause holds it.
  bool IsPlaying() const { return _playback && !_playback->paused && !_playback->IsOver(); }
  bool IsPaused() const { return _playback && _playback->paused; }

  const Sound& Clip() const { return _clip; }
  /// Another clip than the present one stops that.
  void SetClip(const Sound& clip);
  bool IsLooping() const { return _loop; }
  void SetLoop(bool loop);

  // See `Emitter`.
  float Volume() const { return _emitter->volume; }
  void SetVolume(float volume) { _emitter->volume = volume; }
  float Pitch() const { return _emitter->pitch; }
  void SetPitch(float pitch) { _emitter->pitch = pitch; }
  float Pan() const { return _emitter->pan; }
  void SetPan(float pan) { _emitter->pan = pan; }
  bool IsMuted() const { return _emitter->mute; }
  void SetMute(bool mute) { _emitter->mute = mute; }

 private:
  /// True from before `OnEnable` on, so that another component's `Awake` can start a sound.
  bool CanPlay() const { return Enabled() && GetNode().IsActive(); }

  Sound _clip;
  bool _loop = false;
  bool _playOnAwake = false;  ///< Each time that it becomes enabled.
  std::shared_ptr<Emitter> _emitter = std::make_shared<Emitter>();
  std::shared_ptr<Playback> _playback;
  std::vector<std::shared_ptr<Playback>> _oneShots;  ///< Oldest first.
};

}  // namespace engine
