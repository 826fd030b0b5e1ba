/*
 * Reads sound files through libsndfile; the constructor throws on what it cannot use, so a
 * finished reader has a valid format.
 */
#include "engine/audio/device/sound_reader.h"

#include <sndfile.h>

#include "engine/assets/resources.h"

namespace engine {

SoundReader::SoundReader(const std::string& file) : _file(nullptr, sf_close) {
  SF_INFO info{};
  _file.reset(sf_open(file.c_str(), SFM_READ, &info));
  if (!_file) throw AssetError(file + " cannot be read: " + sf_strerror(nullptr));
  if (info.channels > 2) throw AssetError(file + " is neither mono nor stereo");
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw AssetError(file + " is empty or cut short");
  _format = {info.channels, info.samplerate, info.frames};
}

void SoundReader::Seek(int64_t frame) { sf_seek(_file.get(), frame, SEEK_SET); }

std::vector<float> SoundReader::Read(int64_t frames) {
  std::vector<float> samples(size_t(frames * _format.channels));
  // Cut to what was really read: with 40 stereo frames left, asking for 100 gives 80 floats, and
  // at the end none.
  samples.resize(size_t(sf_readf_float(_file.get(), samples.data(), frames) * _format.channels));
  return samples;
}

}  // namespace engine
