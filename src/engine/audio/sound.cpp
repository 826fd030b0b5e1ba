/*
 * Looks up a sound's file and length on the first load of a path and caches the handle, so that
 * later loads share its clip without touching the file.
 */
#include "engine/audio/sound.h"

#include <map>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/audio/device/sound_reader.h"
#include "engine/audio/sound_header.h"
#include "engine/core/slot.h"

namespace engine {
namespace {

constexpr double kStreamedFromSeconds = 5;

struct LoadedSounds {
  std::map<std::string, Sound, std::less<>> byPath;
};

}  // namespace

struct Sound::Clip {
  std::string path;
  std::string file;
  double seconds;
};

Sound Sound::Load(std::string_view path) {
  auto& loaded = Cache<LoadedSounds>().byPath;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  const std::string file = Resources::Require(path, {".ogg", ".flac", ".wav"});
  const std::optional<SoundFormat> header = ReadSoundHeader(file);
  // A WAV file takes the second way, since ReadSoundHeader knows only Ogg Vorbis and FLAC.
  const SoundFormat format = header ? *header : SoundReader(file).Format();
  Sound sound;
  sound._clip = std::make_shared<Clip>(Clip{std::string(path), file, format.Seconds()});
  return loaded.emplace(path, sound).first->second;
}

std::string Sound::Path() const { return _clip ? _clip->path : ""; }

// With a length of 0 for no clip, a playback of the default sound is over at position 0.
double Sound::Seconds() const { return _clip ? _clip->seconds : 0; }

bool Sound::IsStreamed() const { return Seconds() >= kStreamedFromSeconds; }

SoundReader Sound::Open() const { return SoundReader(_clip ? _clip->file : ""); }

}  // namespace engine
