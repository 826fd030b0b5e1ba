/*
 * Plays fixture tones through the mixer and judges the result by the sound itself: its pitch,
 * loudness, balance, peak and smoothness. Tests start a Playback tied to an Emitter, change the
 * emitter, listener or playback while it runs, and let time pass by listening. The fixtures' known
 * frequencies show which part of a sound is being heard, so 400 Hz means the second half of the
 * music.
 */
#include "engine/audio/mixer.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/device/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "support/listening_test.h"

namespace engine {
namespace {

using test::kSilence;

constexpr auto kTone = "Fixtures/Tone";          ///< 1 s at 200 Hz.
constexpr auto kMusic = "Fixtures/LowThenHigh";  ///< 3 s at 200 Hz, then 3 s at 400 Hz: long enough to be streamed.

TEST(AudioDevice, LeavesStandardErrorToOurOwnLogWhereverItPlays) {
  const SlotTable run;
  // With our own log kept off standard error, whatever is captured below was written by something
  // else while the device opened.
  Slot<LogStream>().SetEcho(LogEcho::Nothing);
  testing::internal::CaptureStderr();
  const std::unique_ptr<AudioDevice> speakers = AudioDevice::Open(AudioOutput::Speakers);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class MixerTest : public test::ListeningTest<Runtime> {
 protected:
  std::shared_ptr<Playback> Play(const char* path, bool loop = false, float volume = 1) {
    return Audio().Start({.sound = Sound::Load(path), .emitter = _emitter, .volume = volume, .loop = loop});
  }

  // Shared with the playbacks started by Play, which is how a change made here reaches a sound
  // that is already running.
  std::shared_ptr<Emitter> _emitter = std::make_shared<Emitter>();
};

TEST_F(MixerTest, RefusesMissingAndBrokenFiles) {
  EXPECT_THROW(Sound::Load("Fixtures/Absent"), AssetError);
  EXPECT_THROW(Sound::Load("Fixtures/Broken"), AssetError);
}

TEST_F(MixerTest, ASoundThatCannotBeDecodedWhenItPlaysStaysSilentAndTheRestPlaysOn) {
  const TemporaryFolder assets;
  const std::filesystem::path file = assets.Path() / "Fixtures/Spoilt.flac";
  const std::string tone = Resources::Read(Resources::Require(kTone, {".flac"}));
  // The copy has to be sound while it is loaded, since Load throws on a broken file. It is spoiled
  // only afterwards, so that the failure comes at playback.
  ReplaceFile(file, Bytes(tone.begin(), tone.end()));
  Resources::AddRoot(assets.Path());
  const Sound spoilt = Sound::Load("Fixtures/Spoilt");
  const std::string_view garbage = "no longer a sound";
  ReplaceFile(file, Bytes(garbage.begin(), garbage.end()));

  const auto silent = Audio().Start({.sound = spoilt, .emitter = _emitter, .loop = true});
  const auto playing = Play(kTone, true);
  // Hearing a clean 200 Hz proves that the failed sound adds nothing and does not hold up the one
  // started after it.
  EXPECT_NEAR(Settled().Hertz(), 200, 6);
}

TEST_F(MixerTest, APlayingSoundFollowsItsEmitterAndTheListener) {
  const auto tone = Play(kTone, true);
  const test::Heard plain = Settled();
  EXPECT_NEAR(plain.Hertz(), 200, 6);
  EXPECT_NEAR(plain.Left(), plain.Right(), 0.01f);

  _emitter->pitch = 5;
  _emitter->volume = 3;
  Audio().Listener().volume = 0.5f;
  const test::Heard loud = Settled();
  // Pitch multiplies the frequency, 200 * 5 = 1000 Hz, and the volumes of emitter and listener
  // multiply each other, 3 * 0.5 = 1.5.
  EXPECT_NEAR(loud.Hertz(), 1000, 6);
  EXPECT_NEAR(loud.Loudness() / plain.Loudness(), 1.5f, 0.05f);

  *_emitter = {.pan = -1};
  // Assigning a whole new Emitter also puts pitch and volume back to their defaults; the
  // listener's volume stays at 0.5, which does not affect the comparison of the two sides.
  const test::Heard left = Settled();
  EXPECT_GT(left.Left(), 5 * left.Right());

  _emitter->mute = true;
  EXPECT_LT(Settled().Loudness(), kSilence);
}

TEST_F(MixerTest, ASoundWithARangeFadesWithDistanceToItsSide) {
  *_emitter = {.range = 40, .position = {100, 0}};
  const auto tone = Play(kTone, true);
  EXPECT_LT(Settled().Loudness(), kSilence);
  // The emitter at x = 100 is now 25 away, inside its range of 40, and to the listener's right.
  // From 5 away it has to be clearly louder.
  Audio().Listener().position = {75, 0};
  const test::Heard far = Settled();
  EXPECT_GT(far.Right(), 2 * far.Left());
  Audio().Listener().position = {100, 5};
  EXPECT_GT(Settled().Loudness(), 2 * far.Loudness());
}

TEST_F(MixerTest, ASoundLastsItsLengthOverItsPitchWithOrWithoutADevice) {
  for (const AudioOutput output : {AudioOutput::Loopback, AudioOutput::None}) {
    // Swaps the device under the running mixer; without any output, playbacks must still use up
    // their time.
    if (output == AudioOutput::None) Audio().Connect(AudioDevice::Open(output));
    _emitter->pitch = 0.5f;
    const auto tone = Play(kTone);
    // One second at half pitch lasts two, so the checks fall just before the end at 1.96 s and
    // just after it at 2.04 s.
    Listen(1.96);
    EXPECT_FALSE(tone->IsOver());
    Listen(0.08);
    EXPECT_TRUE(tone->IsOver());
  }
}

TEST_F(MixerTest, AHeldSoundIsSilentAndGoesOnWhereItWas) {
  // Three ways to hold a sound: its own pause, the listener's pause, and a pitch of zero, which
  // must not count as the end.
  const std::function<void(Playback&, bool)> holds[] = {
      [](Playback& playback, bool hold) { playback.paused = hold; },
      [](Playback&, bool hold) { Audio().Listener().paused = hold; },
      [this](Playback&, bool hold) { _emitter->pitch = hold ? 0 : 1; }};
  for (const auto& hold : holds) {
    const auto music = Play(kMusic);
    Listen(3.5);
    hold(*music, true);
    // Held at 3.5 s, the music would be past its 6 s end by now if it had gone on unheard. The 400
    // Hz after the release shows that it kept its place.
    Listen(4);
    EXPECT_LT(Settled().Loudness(), kSilence);
    hold(*music, false);
    EXPECT_NEAR(Settled().Hertz(), 400, 6);
  }
}

TEST_F(MixerTest, StoppingAndResumingInMidWaveDoesNotClick) {
  // A slow wave of 200 * 0.27 = 54 Hz changes little from one sample to the next, so a sudden cut
  // stands out.
  _emitter->pitch = 0.27f;
  for (const char* path : {kTone, kMusic}) {
    auto tone = Play(path);
    const float smooth = Settled().SteepestStep();
    for (const bool paused : {true, false, true, false}) {
      test::Heard heard = Listen(test::kFrame);
      tone->paused = paused;
      // The samples before and after the switch are joined into one recording, because a click
      // would lie right on the seam between them.
      for (float sample : Listen(0.1).left) heard.left.push_back(sample);
      EXPECT_LT(heard.SteepestStep(), 3 * smooth) << path << (paused ? " stopping" : " resuming");
    }
  }
}

TEST_F(MixerTest, AStreamLoopsWithoutAGapAndOutlivesAStall) {
  const auto music = Play(kMusic, true);
  Listen(5.7);
  const test::Heard before = Listen(0.2);
  // Covers 5.9 s to 6.1 s, across the loop point at 6 s; a gap there would lower the loudness.
  const test::Heard seam = Listen(0.2);
  EXPECT_NEAR(seam.Loudness(), before.Loudness(), 0.005f);
  EXPECT_NEAR(Settled().Hertz(), 200, 6);

  // Draws five seconds straight from the device, going around the fixture's own Listen, and then
  // expects the stream to recover.
  Audio().Device()->Listen(5);
  EXPECT_NEAR(Settled().Loudness(), before.Loudness(), 0.005f);
}

TEST_F(MixerTest, APileUpKeepsTheMusicAndDoesNotClip) {
  const auto music = Play(kMusic, true, 0.5f);
  // Moves the music into its 400 Hz half, which sets it apart from the crowd at 200 Hz.
  Listen(3);
  std::vector<std::shared_ptr<Playback>> crowd;
  // Panned fully right, so the left side carries the music alone and shows whether 300 later
  // sounds have pushed it out.
  const auto aside = std::make_shared<Emitter>(Emitter{.volume = 0.6f, .pan = 1});
  for (int i = 0; i < 300; ++i) crowd.push_back(Audio().Start({.sound = Sound::Load(kTone), .emitter = aside}));
  const test::Heard heard = Settled();
  EXPECT_NEAR(heard.Hertz(), 400, 6) << "on the left, where the music plays alone";
  EXPECT_LE(heard.Peak(), 1.001f);
}

TEST_F(MixerTest, ASourcePlaysPausesAndIsSilentWhileDisabled) {
  Node& node = test::Spawn(R"({"AudioSource": {"clip": "Fixtures/LowThenHigh", "playOnAwake": true}})");
  AudioSource& source = node.RequireComponent<AudioSource>();
  Listen(3.2);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Settled().Loudness(), kSilence);
  source.Play();
  EXPECT_NEAR(Settled().Hertz(), 400, 6) << "it goes on";
  // Play resumes a paused source but restarts one that is already playing, which takes the music
  // back to its 200 Hz half.
  source.Play();
  EXPECT_NEAR(Settled().Hertz(), 200, 6) << "it starts over";

  source.PlayOneShot(Sound::Load(kTone));
  source.SetEnabled(false);
  // While the source is disabled, neither Play nor PlayOneShot may make a sound, and the one shot
  // already running is cut off too.
  source.Play();
  source.PlayOneShot(Sound::Load(kTone));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Settled().Loudness(), kSilence);

  source.SetEnabled(true);
  EXPECT_TRUE(source.IsPlaying());
  node.Destroy();
  EXPECT_LT(Settled().Loudness(), kSilence);
}

}  // namespace
}  // namespace engine
