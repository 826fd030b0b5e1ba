/*
 * Checks the game's sounds by what can be heard: small nodes are spawned from JSON, and the output
 * is measured for loudness and pitch. The engine and hit tests compare it with a tone of known
 * frequency, while the music tests mostly read the state of the manager's audio source. Settled
 * and Listen let the game run on, so the order of changes and measurements matters.
 */
#include <set>

#include "app/game_run.h"
#include "data/player/player_data.h"
#include "data/registry/app.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "gameplay/audio/engine_audio.h"
#include "gameplay/audio/hit_audio.h"
#include "gameplay/audio/music_manager.h"
#include "support/listening_test.h"

namespace gameplay {
namespace {

using engine::AudioSource;
using test::kSilence;

// "Fixtures/Tone" is 1 s at 200 Hz; "Fixtures/LowThenHigh" lasts 6 s.
constexpr auto kEngine = R"({"AudioSource": {"clip": "Fixtures/Tone", "loop": true, "playOnAwake": true, "volume": 0.4},
                             "EngineAudio": {}})";
constexpr auto kProp = R"({"Body": {"gravityScale": 0}, "Collider": {"shape": "circle 0.5"}, "AudioSource": {},
                           "HitAudio": {"clips": ["Fixtures/Tone"], "pitch": 2}})";

class GameAudioTest : public test::ListeningTest<app::GameRun> {
 protected:
  // Takes the first audio source it finds, so it is meant for tests in which the music is the only
  // one.
  static AudioSource& Music() { return *engine::Scenes::FindComponent<AudioSource>(); }
};

TEST_F(GameAudioTest, AnEngineIsPitchedByItsLoadAndTheTimeScale) {
  EngineAudio& motor = test::Spawn(kEngine).RequireComponent<EngineAudio>();
  // The load is limited to 0 to 1 and gives a pitch of 1 + 4 * load: 0.5 gives 3, -2 gives 1 and 7
  // gives 5. The time scale changes only what is heard, so the last case sounds at 200 * 5 * 0.5 =
  // 500 Hz.
  const struct { float load, timeScale, pitch; } cases[] = {{0.5f, 1, 3}, {-2, 1, 1}, {1, 0.2f, 5}, {7, 0.5f, 5}};
  for (const auto& [load, timeScale, pitch] : cases) {
    motor.SetValue(load);
    engine::Time::SetScale(timeScale);
    EXPECT_EQ(motor.Value(), pitch);
    EXPECT_NEAR(Settled().Hertz(), 200 * pitch * timeScale, 6);
  }

  motor.SetMuted(true);
  EXPECT_LT(Settled().Loudness(), kSilence);
  motor.SetMuted(false);
  EXPECT_EQ(motor.Audio()->Volume(), 0.4f);
}

TEST_F(GameAudioTest, TheSoundSettingCountsAsItWasAtCreation) {
  // Off while the nodes are made and on before anything is played: they must stay silent all the
  // same.
  data::App::UserData().Sound.Set(false);
  test::Spawn(kEngine);
  HitAudio& prop = test::Spawn(kProp).RequireComponent<HitAudio>();
  data::App::UserData().Sound.Set(true);
  prop.Play(1);
  EXPECT_LT(Listen(0.2).Loudness(), kSilence);
}

TEST_F(GameAudioTest, APropIsAsLoudAsItsHitIsFast) {
  test::Spawn(R"({"Collider": {"shape": "box 20 1 at 0 -1.5"}})");
  engine::Node& replayed = test::Spawn(kProp);
  // A hit sent by the replay at volume 1 is the measure for the others. It sounds at 400 Hz, the
  // 200 Hz tone at the prop's pitch of 2.
  engine::SendMessage(replayed, engine::Sender::Replay, "Play", 1.f);
  const test::Heard full = Settled();
  EXPECT_NEAR(full.Hertz(), 400, 6);
  replayed.Destroy();

  // A hit at 9.9 is too slow to be heard. Above that the volume is the speed divided by 30: 15
  // gives 0.5, and 45 gives 1.5, so it is not capped at 1.
  for (const auto& [speed, volume] : {std::pair(9.9f, 0.f), {15, 0.5f}, {45, 1.5f}}) {
    engine::Node& prop = test::Spawn(kProp);
    prop.RequireComponent<engine::Body>().SetVelocity({0, -speed});
    Listen(0.05);
    EXPECT_NEAR(Settled().Loudness() / full.Loudness(), volume, 0.02f) << speed;
    prop.Destroy();
    Frames(1);
  }
}

TEST_F(GameAudioTest, APropLeavesTheSoundOfAHitOnTheFigureToTheFigure) {
  test::Spawn(R"({"Body": {"kinematic": true}, "Collider": {"shape": "box 20 1 at 0 -1.1"}, "ShapeRenderer": {},
                  "DollPart": {}})");
  // The same speed gives half the full loudness on a plain floor, so the silence is due to the
  // DollPart.
  test::Spawn(kProp).RequireComponent<engine::Body>().SetVelocity({0, -15});
  Listen(0.05);
  EXPECT_LT(Settled().Loudness(), kSilence);
}

TEST_F(GameAudioTest, TheMenuTrackGoesOnAcrossScenesUntilItIsStoppedOrPaused) {
  EXPECT_FALSE(MusicManager::IsInited());
  MusicManager::Init();
  MusicManager::Init();
  EXPECT_EQ(engine::Scenes::FindComponents<MusicManager>().size(), 1u);
  MusicManager::PlayMenuMusic();
  engine::Scenes::Load("Empty");
  // Waits for longer than the track lasts, so it must have started again as well as survived the
  // change of scene.
  Wait(Music().Clip().Seconds() + 1);
  EXPECT_GT(Settled().Loudness(), 0.01f);

  MusicManager::PauseMusic();
  EXPECT_LT(Settled().Loudness(), kSilence);
  EXPECT_TRUE(MusicManager::IsMenuMusicPlaying());

  MusicManager::StopMusic();
  EXPECT_LT(Settled().Loudness(), kSilence);
  MusicManager::SetMenuMusicPlaying(true);
  EXPECT_GT(Settled().Loudness(), 0.01f);
}

TEST_F(GameAudioTest, TheMusicVolumeIsClampedAndFadesInRealTime) {
  MusicManager::Init();
  const float base = Music().Volume();
  // With game time standing still, the fade can only advance in real time.
  engine::Time::SetScale(0);
  // The target is cut to 0 and reported at once, while the source needs the 0.5 s to get there:
  // after 0.25 s it is at half.
  MusicManager::SetMusicVolume(-3, 0.5f);
  EXPECT_EQ(MusicManager::MusicVolume(), 0);
  Wait(0.25);
  EXPECT_NEAR(Music().Volume(), base / 2, 0.02f);

  MusicManager::SetMusicVolume(4);
  EXPECT_EQ(Music().Volume(), base);
  Wait(0.5);
  EXPECT_EQ(Music().Volume(), base) << "the fade has given way";

  // When it follows the time scale, the music is slowed and quietened by the same factor.
  MusicManager::SetTimeScaleDepended(true);
  engine::Time::SetScale(0.5f);
  Frames(1);
  EXPECT_EQ(std::pair(Music().Pitch(), Music().Volume()), std::pair(0.5f, base / 2));
  MusicManager::SetTimeScaleDepended(false);
  Frames(1);
  EXPECT_EQ(Music().Pitch(), 1);
}

TEST_F(GameAudioTest, GameTracksFollowOneAnotherAndNeverThemselves) {
  test::Spawn(R"({"AudioSource": {}, "MusicManager": {"music": ".",
                  "tracks": ["Sounds/WoodHit1", "Sounds/WoodHit2", "Sounds/WoodHit3"]}})");
  // Tracks are counted from 0, so 1 is the second.
  MusicManager::PlayMusic(1);
  EXPECT_EQ(Music().Clip().Path(), "Sounds/WoodHit2");
  std::set<std::string> played;
  for (int track = 0; track < 20; ++track) {
    const engine::Sound last = Music().Clip();
    // Lets the track run out, for 60 frames at most, and the extra frame after it lets the manager
    // start the next one.
    for (int frame = 0; frame < 60 && Music().IsPlaying(); ++frame) Frames(1);
    Frames(1);
    EXPECT_NE(Music().Clip(), last);
    played.insert(Music().Clip().Path());
  }
  EXPECT_EQ(played.size(), 3u);

  const engine::Sound playing = Music().Clip();
  MusicManager::PlayMusic(3);
  EXPECT_EQ(Music().Clip(), playing) << "there is no fourth track";
}

}  // namespace
}  // namespace gameplay
