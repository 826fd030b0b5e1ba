/*
 * Drives a single audio source from two flags that say whether menu or game music is wanted.
 * `Play` starts a track and sets the flags to match; `Update` restarts the source when it has run
 * out, which is how one game track follows another. The flags and the volume live in a slot apart
 * from the player, while the calls that touch the source go through `Instance`, which creates the
 * player on first use.
 */
#include "gameplay/audio/music_manager.h"

#include "engine/animation/tween.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"

namespace gameplay {
namespace {

/// What can be asked without there being a player.
struct MusicState {
  float volume = 1;
  bool isMenuMusicPlaying = false;
  bool isMusicPlaying = false;
};

MusicState& State() { return engine::Slot<MusicState>(); }

}  // namespace

void MusicManager::Describe(engine::Fields& fields) {
  fields.Add("music", _music);
  fields.Add("menuTrack", _menuTrack);
  fields.Add("tracks", _tracks);
  fields.Add("timeScaleDepended", _timeScaleDepended);
}

void MusicManager::Awake() {
  engine::Singleton<MusicManager>() = this;
  _baseMusicVolume = _music->Volume();
  engine::Scenes::KeepAcrossLoads(GetNode());
}

void MusicManager::Update() {
  // A paused source is left alone, or `PauseMusic` would be undone on the next frame. If both
  // flags are set, game music wins.
  if (!_music->IsPlaying() && !_music->IsPaused()) {
    if (IsMusicPlaying()) {
      PlayMusic();
    } else if (IsMenuMusicPlaying()) {
      PlayMenuMusic();
    }
  }
  FollowTimeScale();
}

bool MusicManager::IsInited() { return engine::Singleton<MusicManager>() != nullptr; }

float MusicManager::MusicVolume() { return State().volume; }

void MusicManager::SetMusicVolume(float volume, float time) {
  engine::AudioSource* music = Instance()._music;
  // The new volume is stored at once, so `MusicVolume` gives the target even while a fade is still
  // running.
  State().volume = engine::Clamp01(volume);
  const float target = Instance()._baseMusicVolume * State().volume;
  // An earlier fade has to end first, or it would go on overwriting the volume set here.
  engine::Tweens::Kill(music);
  if (time < 0) {
    music->SetVolume(target);
  } else {
    engine::TweenValue(music, music->Volume(), target, time, [music](float now) { music->SetVolume(now); }).Unscaled();
  }
}

bool MusicManager::IsMenuMusicPlaying() { return State().isMenuMusicPlaying; }

void MusicManager::SetMenuMusicPlaying(bool playing) { State().isMenuMusicPlaying = playing; }

bool MusicManager::IsMusicPlaying() { return State().isMusicPlaying; }

void MusicManager::SetMusicPlaying(bool playing) { State().isMusicPlaying = playing; }

void MusicManager::PlayMenuMusic() { Instance().Play(Instance()._menuTrack, true); }

// A negative index picks a track at random.
void MusicManager::PlayMusic(int index) {
  MusicManager& player = Instance();
  if (index < 0) index = player.OtherTrackIndex();
  if (index >= std::ssize(player._tracks)) {
    engine::LogWarning("There is no music track {}.", index);
    // Clearing the flag keeps `Update` from asking again, and logging again, on every frame. An
    // empty track list ends here too, as index 0 is already past its end.
    SetMusicPlaying(false);
    return;
  }
  player._trackIndex = index;
  player.Play(player._tracks[index], false);
}

// Both flags are cleared even for a pause; otherwise `Update` would start the music again after a
// stop.
void MusicManager::StopMusic(bool pause) {
  if (pause) {
    PauseMusic();
  } else {
    Instance()._music->Stop();
  }
  SetMenuMusicPlaying(false);
  SetMusicPlaying(false);
}

MusicManager& MusicManager::Instance() {
  // The singleton is set by the new player's `Awake`, which must have run by the time
  // `Instantiate` returns.
  if (!IsInited()) engine::Template::Load("MusicManager").Instantiate();
  return *engine::Singleton<MusicManager>();
}

void MusicManager::Play(const engine::Sound& track, bool isMenuTrack) {
  _music->SetClip(track);
  // Left to `Update`, the repeat would come up to a frame late and break the beat.
  _music->SetLoop(isMenuTrack);
  _music->Play();
  SetMenuMusicPlaying(isMenuTrack);
  SetMusicPlaying(!isMenuTrack);
}

int MusicManager::OtherTrackIndex() const {
  const int count = int(_tracks.size());
  // The offset starts at 1 because 0 would repeat the current track. With 4 tracks, track 2
  // current and an offset of 3, the next is (2 + 3) % 4 = 1.
  return count < 2 ? 0 : (_trackIndex + engine::Random().Integer(1, count)) % count;
}

void MusicManager::FollowTimeScale() {
  const float pitch = _timeScaleDepended ? engine::Time::Scale() : 1;
  // The volume below is thus touched only when the pitch changes, which leaves fades alone while
  // the time scale is steady.
  if (_music->Pitch() == pitch) return;
  _music->SetPitch(pitch);
  // A base volume of 0.8, a music volume of 0.5 and a time scale of 0.5 give 0.2.
  if (_timeScaleDepended) _music->SetVolume(_baseMusicVolume * MusicVolume() * pitch);
}

void MusicManager::StartService() { engine::StartSlot<MusicState>(); }

}  // namespace gameplay
