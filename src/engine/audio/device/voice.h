#pragma once

#include <array>
#include <span>

#include "engine/audio/cue.h"
#include "engine/audio/device/sound_reader.h"

namespace engine {

/// Decoded sound in OpenAL's keeping. It must outlive the voices that play it.
class SampleBuffer {
 public:
  SampleBuffer();
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;
  ~SampleBuffer();

  void Fill(std::span<const float> samples, const SoundFormat& format);
  unsigned Name() const { return _name; }

 private:
  unsigned _name = 0;
};

/// An OpenAL source that plays one cue.
class Voice {
 public:
  Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  virtual ~Voice();

  virtual void Follow(const Cue& cue);
  /// Stopping in the middle of a wave clicks, so a voice is turned down first and deleted once that has taken effect.
  void FadeOut();
  bool HasFadedAfter(float seconds);

 protected:
  unsigned _source = 0;

 private:
  float _fadedSeconds = 0;
};

/// Plays a short sound that was decoded whole.
class BufferVoice final : public Voice {
 public:
  BufferVoice(const Cue& cue, const SampleBuffer& buffer);
  void Follow(const Cue& cue) override;
};

/// Plays a long sound, decoding a little ahead of what is heard.
class StreamVoice final : public Voice {
 public:
  explicit StreamVoice(const Cue& cue);
  ~StreamVoice() override;
  void Follow(const Cue& cue) override;

 private:
  bool QueueNextPiece(bool loop);

  SoundReader _reader;
  std::array<SampleBuffer, 8> _pieces;  ///< Used in a ring.
  size_t _piecesQueued = 0;             ///< Since the start.
};

}  // namespace engine
