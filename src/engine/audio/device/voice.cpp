#include "engine/audio/device/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <span>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kMaxGain = 2;           ///< Hard hits ask for more than full volume.
constexpr float kFadeSeconds = 0.06f;   ///< OpenAL eases a change of gain over one mixing period, of about 23 ms.
constexpr double kPieceSeconds = 0.25;  ///< A stream's eight pieces outlast the longest frame of a scene change.
constexpr size_t kFadeInSamples = 512;  ///< Interleaved: about 6 ms of stereo, 12 ms of mono.

int Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

/// A stream may begin in the middle of a wave.
void FadeIn(std::span<float> samples) {
  const size_t length = std::min(samples.size(), kFadeInSamples);
  for (size_t i = 0; i < length; ++i) samples[i] *= float(i) / float(length);
}

}  // namespace

SampleBuffer::SampleBuffer() { alGenBuffers(1, &_name); }

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &_name); }

void SampleBuffer::Fill(std::span<const float> samples, const SoundFormat& format) {
  alBufferData(_name, format.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               ALsizei(samples.size_bytes()), format.sampleRate);
}

Voice::Voice() {
  alGenSources(1, &_source);
  alSourcef(_source, AL_MAX_GAIN, kMaxGain);
  // The last resampler is the best. The default one makes slow motion sound gritty.
  alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

Voice::~Voice() { alDeleteSources(1, &_source); }

void Voice::Follow(const Cue& cue) {
  constexpr float kFullPanDegrees = 60;  // From here on OpenAL uses one speaker of a stereo pair alone.
  const glm::vec2 bearing = Direction(cue.pan * kFullPanDegrees);
  alSourcef(_source, AL_GAIN, cue.gain);
  alSourcef(_source, AL_PITCH, cue.pitch);
  alSource3f(_source, AL_POSITION, bearing.y, 0, -bearing.x);
}

void Voice::FadeOut() { alSourcef(_source, AL_GAIN, 0); }

bool Voice::HasFadedAfter(float seconds) { return (_fadedSeconds += seconds) > kFadeSeconds; }

BufferVoice::BufferVoice(const Cue& cue, const SampleBuffer& buffer) {
  alSourcei(_source, AL_BUFFER, ALint(buffer.Name()));
  alSourcef(_source, AL_SEC_OFFSET, float(cue.seconds));
  Follow(cue);
  alSourcePlay(_source);
}

void BufferVoice::Follow(const Cue& cue) {
  Voice::Follow(cue);
  alSourcei(_source, AL_LOOPING, cue.loop);
}

StreamVoice::StreamVoice(const Cue& cue) : _reader(cue.sound.Open()) {
  _reader.Seek(int64_t(cue.seconds * _reader.Format().sampleRate));
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  Follow(cue);
}

StreamVoice::~StreamVoice() {
  alSourceStop(_source);
  alSourcei(_source, AL_BUFFER, AL_NONE);
}

void StreamVoice::Follow(const Cue& cue) {
  Voice::Follow(cue);
  // A source stops when a stall outlasts its queue. Asked first, so that no piece is heard twice when it plays on.
  const bool isStopped = Query(_source, AL_SOURCE_STATE) != AL_PLAYING;
  for (int played = Query(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint piece = 0;
    alSourceUnqueueBuffers(_source, 1, &piece);
  }
  int queued = Query(_source, AL_BUFFERS_QUEUED);
  while (queued < std::ssize(_pieces) && QueueNextPiece(cue.loop)) ++queued;
  if (isStopped && queued > 0) alSourcePlay(_source);
}

bool StreamVoice::QueueNextPiece(bool loop) {
  const auto frames = int64_t(kPieceSeconds * _reader.Format().sampleRate);
  std::vector<float> samples = _reader.Read(frames);
  if (samples.empty() && loop) {
    _reader.Seek(0);
    samples = _reader.Read(frames);
  }
  if (samples.empty()) return false;
  if (_piecesQueued == 0) FadeIn(samples);
  SampleBuffer& piece = _pieces[_piecesQueued++ % _pieces.size()];
  piece.Fill(samples, _reader.Format());
  const ALuint name = piece.Name();
  alSourceQueueBuffers(_source, 1, &name);
  return true;
}

}  // namespace engine
