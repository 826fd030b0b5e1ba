#include "engine/audio/device/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <set>

#include "engine/assets/resources.h"
#include "engine/audio/device/voice.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

/// Room for as many voices to fade out as can play.
constexpr size_t kMaxVoices = 2 * AudioDevice::kMaxCues;

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(DeviceHandle device, ContextHandle context) : _device(std::move(device)), _context(std::move(context)) {
    alcMakeContextCurrent(_context.get());
    alDistanceModel(AL_NONE);
  }

  void Play(std::span<const Cue> cues, float seconds) override {
    FadeOutAllBut(cues, seconds);
    for (const Cue& cue : cues) {
      if (const auto playing = _playing.find(cue.id); playing != _playing.end()) {
        playing->second->Follow(cue);
      } else if (auto voice = NewVoice(cue)) {
        _playing.emplace(cue.id, std::move(voice));
      }
    }
  }

  std::vector<float> Listen(float seconds) override {
    const auto frames = ALCsizei(std::lround(seconds * kLoopbackRate));
    std::vector<float> mix(size_t(frames) * 2);
    alcRenderSamplesSOFT(_device.get(), mix.data(), frames);
    return mix;
  }

 private:
  void FadeOutAllBut(std::span<const Cue> cues, float seconds) {
    std::erase_if(_fading, [seconds](const auto& voice) { return voice->HasFadedAfter(seconds); });
    for (auto& [id, voice] : _playing) {
      if (std::ranges::find(cues, id, &Cue::id) != cues.end()) continue;
      voice->FadeOut();
      _fading.push_back(std::move(voice));
    }
    std::erase_if(_playing, [](const auto& entry) { return !entry.second; });
  }

  /// Null for a sound that cannot be decoded, though its header was read when it loaded: it is told of once, and from
  /// then on stays silent while the rest plays on.
  std::unique_ptr<Voice> NewVoice(const Cue& cue) {
    if (_undecodable.contains(cue.sound.Path())) return nullptr;
    if (_playing.size() + _fading.size() >= kMaxVoices) _fading.pop_front();
    try {
      if (cue.sound.IsStreamed()) return std::make_unique<StreamVoice>(cue);
      const auto decoded = _decoded.find(cue.sound.Path());
      if (decoded != _decoded.end()) return std::make_unique<BufferVoice>(cue, decoded->second);
      SoundReader reader = cue.sound.Open();
      SampleBuffer& buffer = _decoded[cue.sound.Path()];
      buffer.Fill(reader.Read(reader.Format().frames), reader.Format());
      return std::make_unique<BufferVoice>(cue, buffer);
    } catch (const AssetError& error) {
      LogError("{}", error.what());
      _undecodable.insert(cue.sound.Path());
      return nullptr;
    }
  }

  // Each needs those above it for as long as it lives.
  DeviceHandle _device;
  ContextHandle _context;
  std::map<std::string, SampleBuffer> _decoded;
  std::set<std::string> _undecodable;
  std::map<uint64_t, std::unique_ptr<Voice>> _playing;
  std::list<std::unique_ptr<Voice>> _fading;
};

std::vector<ALCint> Attributes(AudioOutput output) {
  // Plain left-right panning on headphones too, and a limiter so that a pile-up of crashes does not clip.
  // There are no effects, whose sends would take megabytes.
  std::vector<ALCint> attributes{ALC_HRTF_SOFT,           ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                 ALC_MAX_AUXILIARY_SENDS, 0};
  if (output == AudioOutput::Loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioDevice::kLoopbackRate});
  }
  attributes.push_back(0);
  return attributes;
}

/// ALSA's error handler, declared here so that nothing needs ALSA's headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void AlsaToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  Log("ALSA {}:{} ({}) {}{}{}", file, line, function, text.data(), error ? ": " : "",
      error ? std::strerror(error) : "");
}

/// Where there is no sound card, ALSA writes a dozen lines to standard error before we can say so once: its
/// messages go to the log instead. OpenAL Soft's own say what our warning says, and are left out.
void QuietSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  // Loaded here and never unloaded, so that OpenAL Soft finds the same library with the handler in place.
  void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(AlsaToLog);
  }
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
  if (output == AudioOutput::None) return nullptr;
  QuietSoundLibraries();
  DeviceHandle device(output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr),
                      alcCloseDevice);
  ContextHandle context(device ? alcCreateContext(device.get(), Attributes(output).data()) : nullptr,
                        alcDestroyContext);
  if (!context) {
    LogWarning("No sound device could be opened; playing on in silence.");
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(std::move(device), std::move(context));
}

}  // namespace engine
