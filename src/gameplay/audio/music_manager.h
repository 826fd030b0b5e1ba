#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace gameplay {

/// The run's one music player, kept across scene loads. Whatever needs the player creates it if `Init` has not.
class MusicManager : public engine::Component {
 public:
  static void StartService();
  static constexpr int kRandomTrack = -1;

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;

  static void Init() { Instance(); }
  static bool IsInited();

  /// Whether the music slows down, and grows quieter, with the time scale.
  static bool IsTimeScaleDepended() { return Instance()._timeScaleDepended; }
  static void SetTimeScaleDepended(bool depended) { Instance()._timeScaleDepended = depended; }

  /// From 0 to 1, relative to the volume that the asset gives the player.
  static float MusicVolume();
  /// Fades there over `time` seconds of real time; at once for a negative time.
  static void SetMusicVolume(float volume, float time = -1);

  // What should be playing: while one of these is set, a source that has stopped is started again.
  static bool IsMenuMusicPlaying();
  static void SetMenuMusicPlaying(bool playing);
  static bool IsMusicPlaying();
  static void SetMusicPlaying(bool playing);

  static void PlayMenuMusic();
  /// Plays a game track, and after it one random track after another.
  static void PlayMusic(int index = kRandomTrack);
  static void StopMusic(bool pause = false);
  /// Holds the music until it is played again, without changing what should be playing.
  static void PauseMusic() { Instance()._music->Pause(); }

 private:
  static MusicManager& Instance();

  void Play(const engine::Sound& track, bool isMenuTrack);
  int OtherTrackIndex() const;
  void FollowTimeScale();

  engine::Ref<engine::AudioSource> _music;
  engine::Sound _menuTrack;
  std::vector<engine::Sound> _tracks;
  bool _timeScaleDepended = false;
  int _trackIndex = 0;
  float _baseMusicVolume = 1;
};

}  // namespace gameplay
