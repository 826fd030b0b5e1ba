/*
 * Checks the game's sound files themselves and the short way of reading their length. One test
 * decodes each sound and looks for clipping, near silence and clicks, at the seam for loops and at
 * both ends for the rest. The others hold ReadSoundHeader() against the full decoder, and then
 * feed it spoiled copies of good files, for which it must give no answer rather than a wrong one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "engine/assets/resources.h"
#include "engine/audio/device/sound_reader.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_header.h"
#include "engine/core/slot.h"
#include "engine/storage/temporary_folder.h"
#include "support/partial_run.h"

namespace engine {
namespace {

/// How sharply a wave bends at the sample `at`. A click is a bend far beyond those around it.
float Kink(const std::vector<float>& loop, int channels, size_t at) {
  // Samples of the channels are interleaved, so a neighbour in time is `channels` places away. The
  // length is added before the remainder is taken because `at` minus a step would otherwise wrap
  // below zero; with it, the sample before the first is the last. The loop must not be empty.
  const auto sample = [&](int frames) { return loop[(at + loop.size() + frames * channels) % loop.size()]; };
  // This is the second difference: 0 for the even slope 1, 2, 3, but 1 for the jump 0, 0, 1.
  return std::abs(sample(-1) - 2 * sample(0) + sample(1));
}

void ExpectSeamless(const std::vector<float>& loop, int channels) {
  constexpr float kCodecNoise = 0.002f;
  float atSeam = 0, nearby = 0;
  for (size_t i = 0; i < size_t(600 * channels); ++i) {
    // The first frame and the last make up the seam, one value for each channel. The other 599
    // frames on either side set the measure, so a loud or sharp sound is allowed a sharper seam.
    float& worst = i < size_t(channels) ? atSeam : nearby;
    worst = std::max({worst, Kink(loop, channels, i), Kink(loop, channels, loop.size() - 1 - i)});
  }
  EXPECT_LE(atSeam, nearby + kCodecNoise);
}

TEST(SoundAssets, NoneClipsOrClicks) {
  const test::PartialRun run({"resources"});
  const std::vector<std::string> paths = Resources::List("Sounds", {".ogg", ".flac"});
  // With no sounds found, the loop below would pass without having checked anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Sound sound = Sound::Load(path);
    SoundReader reader = sound.Open();
    const std::vector<float> samples = reader.Read(reader.Format().frames);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GT(std::max(highest, -lowest), 0.1f);
    EXPECT_LT(std::max(highest, -lowest), 0.95f);
    // A sound counts as a loop if it is streamed or stored as FLAC, and is then judged at its seam
    // instead of at its ends.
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

TEST(SoundAssets, HeadersGiveTheLengthThatTheDecoderFinds) {
  const test::PartialRun run({"resources"});
  for (const std::string& path : Resources::List("Sounds", {".ogg", ".flac"})) {
    SCOPED_TRACE(path);
    const std::string file = Resources::Require(path, {".ogg", ".flac"});
    const std::optional<SoundFormat> header = ReadSoundHeader(file);
    ASSERT_TRUE(header);
    const SoundFormat decoded = SoundReader(file).Format();
    EXPECT_EQ(header->channels, decoded.channels);
    EXPECT_EQ(header->sampleRate, decoded.sampleRate);
    EXPECT_EQ(header->frames, decoded.frames);
  }
}

std::string Contents(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(SoundAssets, HeadersLeaveADoubtfulFileToTheDecoder) {
  const test::PartialRun run({"resources"});
  const std::string ogg = Contents(Resources::Require("Sounds/ArrowHit", {".ogg"}));
  const std::string flac = Contents(Resources::Require(Resources::List("Sounds", {".flac"}).front(), {".flac"}));
  // Offsets of the fields to spoil. An Ogg page with one segment has a header of 28 bytes, and
  // Vorbis puts 11 bytes before its channel count; a page's granule position starts at byte 6. In
  // FLAC the sample rate starts at byte 18, after the marker, the block header and the block and
  // frame sizes.
  constexpr size_t kChannels = 28 + 11, kGranule = 6, kRateBits = 18;
  const size_t lastPage = ogg.rfind("OggS");
  const struct {
    const char* fault;
    std::string bytes;
  } cases[] = {
      {"not a sound", "not a sound\n"},
      {"cut short", ogg.substr(0, ogg.size() - 100)},
      {"only the first page", ogg.substr(0, 58)},
      {"not Vorbis", std::string(ogg).replace(29, 6, "theora")},
      {"no comment packet", std::string(ogg).replace(58 + 27 + size_t(ogg[58 + 26]) + 1, 6, "mumble")},
      {"three channels", std::string(ogg).replace(kChannels, 1, "\x03")},
      {"no length", std::string(ogg).replace(lastPage + kGranule, 8, std::string(8, '\0'))},
      {"a damaged last page", std::string(ogg).replace(ogg.size() - 1, 1, std::string(1, char(~ogg.back())))},
      {"FLAC with no length", std::string(flac).replace(kRateBits + 3, 5, std::string(5, '\0'))},
      {"FLAC at no rate", std::string(flac).replace(kRateBits, 3, std::string(3, '\0'))},
  };
  const TemporaryFolder folder;
  for (const auto& [fault, bytes] : cases) {
    SCOPED_TRACE(fault);
    const std::string file = (folder.Path() / "sound").string();
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // it is read. Each case overwrites the one before.
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_FALSE(ReadSoundHeader(file));
  }
  const std::string file = (folder.Path() / "sound").string();
  std::ofstream(file, std::ios::binary) << ogg;
  // The unspoiled bytes pass under the same name and folder, so the refusals above are due to the
  // faults and not to the copying.
  EXPECT_TRUE(ReadSoundHeader(file)) << "the copy of the whole file is taken";
}

}  // namespace
}  // namespace engine
