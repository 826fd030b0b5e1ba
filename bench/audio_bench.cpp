#include <benchmark/benchmark.h>

#include "engine/audio/device/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/slot.h"
#include "support/partial_run.h"

namespace engine {
namespace {

constexpr float kFrame = 1 / 60.f;

/// What the frame in which the menu's music begins has to wait for.
void StartMusic(benchmark::State& state) {
  const test::PartialRun run({"resources", "audio"}, {.audio = AudioOutput::Loopback});
  const Playback music{.sound = Sound::Load("Sounds/MenuTune"), .emitter = std::make_shared<Emitter>()};
  for (auto _ : state) {
    const auto playing = Audio().Start(music);
    Audio().Update(kFrame);
  }
}
BENCHMARK(StartMusic)->Unit(benchmark::kMillisecond);

/// A frame with more sounds than voices, the mixing that a real device does on its own thread included.
void MixCrowdedFrame(benchmark::State& state) {
  const test::PartialRun run({"resources", "audio"}, {.audio = AudioOutput::Loopback});
  const auto emitter = std::make_shared<Emitter>(Emitter{.pitch = 1.3f});
  std::vector<std::shared_ptr<Playback>> crowd(100);
  for (auto& saw : crowd)
    saw = Audio().Start({.sound = Sound::Load("Sounds/SawIdle"), .emitter = emitter, .loop = true});
  for (auto _ : state) {
    Audio().Update(kFrame);
    benchmark::DoNotOptimize(Audio().Device()->Listen(kFrame));
  }
}
BENCHMARK(MixCrowdedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
