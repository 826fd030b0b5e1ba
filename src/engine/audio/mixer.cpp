/*
 * Moves every live playback along by the frame's time and turns what is audible into cues for the
 * device. Update advances first, then drops what has ended or been released, then works out the
 * cues afresh from emitters and listener. Tracks hold only weak pointers, so the pointer that
 * Start returns keeps a sound going.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/device/audio_device.h"
#include "engine/core/math.h"
#include "engine/core/slot.h"

namespace engine {
namespace {

constexpr float kInaudible = 0.002f;       ///< A gain of -54 dB is not worth a voice.
constexpr float kFullVolumeShare = 0.35f;  ///< Of an emitter's range.

/// `offset` is from the listener, in ranges.
float Attenuation(glm::vec2 offset) {
  // Full gain up to 0.35 of the range, then a squared fall to 0 at the full range: an offset of
  // 0.675 gives a nearness of 0.5 and a gain of 0.25.
  const float nearness = Clamp01((1 - glm::length(offset)) / (1 - kFullVolumeShare));
  return nearness * nearness;
}

Cue CueOf(uint64_t id, const Playback& playback, const AudioListener& listener) {
  const Emitter& emitter = *playback.emitter;
  const glm::vec2 offset = emitter.range > 0 ? (emitter.position - listener.position) / emitter.range : glm::vec2(0);
  return {.id = id,
          .sound = playback.sound,
          .seconds = playback.seconds,
          .gain = emitter.mute ? 0 : playback.volume * emitter.volume * listener.volume * Attenuation(offset),
          .pitch = emitter.pitch,
          .pan = std::clamp(emitter.pan + offset.x, -1.0f, 1.0f),
          .loop = playback.loop};
}

/// Music keeps its voice through any pile-up.
bool MattersMore(const Cue& a, const Cue& b) {
  return std::pair(a.sound.IsStreamed(), a.gain) > std::pair(b.sound.IsStreamed(), b.gain);
}

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::Connect(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }

std::shared_ptr<Playback> Mixer::Start(Playback playback) {
  auto started = std::make_shared<Playback>(std::move(playback));
  _tracks.push_back({++_lastId, started});
  return started;
}

void Mixer::Update(float seconds) {
  for (Track& track : _tracks) {
    const auto playback = track.playback.lock();
    if (playback && !std::exchange(track.isNew, false)) Advance(*playback, seconds);
  }
  std::erase_if(_tracks,
                [](const Track& track) { return track.playback.expired() || track.playback.lock()->IsOver(); });
  if (_device) _device->Play(Cues(), seconds);
}

bool Mixer::IsHeld(const Playback& playback) const {
  const float pitch = playback.emitter->pitch;
  // NaN passes the test `pitch <= 0`, so the finite check is what keeps it out of `seconds`.
  return _listener.paused || playback.paused || pitch <= 0 || !std::isfinite(pitch);
}

void Mixer::Advance(Playback& playback, float seconds) const {
  // A sound of length 0 is over from the start, so the fmod below never gets a divisor of 0.
  if (IsHeld(playback) || playback.IsOver()) return;
  playback.seconds += seconds * playback.emitter->pitch;
  if (playback.loop) playback.seconds = std::fmod(playback.seconds, playback.sound.Seconds());
}

std::vector<Cue> Mixer::Cues() const {
  std::vector<Cue> cues;
  for (const Track& track : _tracks) {
    const auto playback = track.playback.lock();
    Cue cue = CueOf(track.id, *playback, _listener);
    // A sound too quiet for a cue still advances, so it is at the right place when it comes back
    // within earshot.
    if (!IsHeld(*playback) && cue.gain > kInaudible) cues.push_back(std::move(cue));
  }
  if (cues.size() > AudioDevice::kMaxCues) {
    // Stable, so cues that tie stay in starting order and do not take turns at the last voices
    // from frame to frame.
    std::ranges::stable_sort(cues, MattersMore);
    cues.erase(cues.begin() + AudioDevice::kMaxCues, cues.end());
  }
  return cues;
}

Mixer& Audio() { return Slot<Mixer>(); }

}  // namespace engine
