#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/audio/device/sound_reader.h"
#include "engine/audio/sound.h"
#include "engine/core/slot.h"

namespace engine {
namespace {

/// How sharply a wave bends at the sample `at`. A click is a bend far beyond those around it.
float Kink(const std::vector<float>& loop, int channels, size_t at) {
  const auto sample = [&](int frames) { return loop[(at + loop.size() + frames * channels) % loop.size()]; };
  return std::abs(sample(-1) - 2 * sample(0) + sample(1));
}

void ExpectSeamless(const std::vector<float>& loop, int channels) {
  constexpr float kCodecNoise = 0.002f;
  float atSeam = 0, nearby = 0;
  for (size_t i = 0; i < size_t(600 * channels); ++i) {
    float& worst = i < size_t(channels) ? atSeam : nearby;
    worst = std::max({worst, Kink(loop, channels, i), Kink(loop, channels, loop.size() - 1 - i)});
  }
  EXPECT_LE(atSeam, nearby + kCodecNoise);
}

TEST(SoundAssets, NoneClipsOrClicks) {
  const SlotTable table;
  const std::vector<std::string> paths = Resources::List("Sounds", {".ogg", ".flac"});
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Sound sound = Sound::Load(path);
    SoundReader reader = sound.Open();
    const std::vector<float> samples = reader.Read(reader.Format().frames);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GT(std::max(highest, -lowest), 0.1f);
    EXPECT_LT(std::max(highest, -lowest), 0.95f);
    const bool loops = sound.IsStreamed() || Resources::Find(path, {".flac"});
    if (loops) {
      ExpectSeamless(samples, reader.Format().channels);
    } else {
      EXPECT_EQ(reader.Format().channels, 1) << "only mono sounds can be panned";
      EXPECT_NEAR(samples.front(), 0, 0.01f);
      EXPECT_NEAR(samples.back(), 0, 0.002f);
    }
  }
  EXPECT_GE(Sound::Load("Sounds/MenuTune").Seconds(), 30);
}

}  // namespace
}  // namespace engine
