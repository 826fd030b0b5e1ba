#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine {

struct SoundFormat {
  int channels = 0;
  int sampleRate = 0;
  int64_t frames = 0;  ///< A frame is one sample of each channel.

  double Seconds() const { return double(frames) / sampleRate; }
};

/// Decodes a sound file piece by piece.
class SoundReader {
 public:
  /// Throws an `AssetError` unless the file holds some mono or stereo sound.
  explicit SoundReader(const std::string& file);

  const SoundFormat& Format() const { return _format; }
  void Seek(int64_t frame);
  /// The next `frames`, interleaved, with full scale at 1. Fewer come at the end of the file.
  std::vector<float> Read(int64_t frames);

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
  SoundFormat _format;
};

}  // namespace engine
