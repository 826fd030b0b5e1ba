/*
 * Rides a level, opens the replay scene on what was recorded and compares the two. The recording
 * passes from one scene to the other through App::Replay and App::ReplayData, so Watch must come
 * after the ride has ended. From then on the tests move the replay's time directly, with the
 * slider or with the buttons, often forwards and then back, because a state that only builds up
 * while playing would be wrong after a jump. The last tests skip the ride and launch the replay
 * scene on records made by hand.
 */
#include <set>

#include "data/records/replay_files.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "framework/loading/loading.h"
#include "gameplay/hazards/arrow.h"
#include "gameplay/level/level_item.h"
#include "replay/recorder/replay_manager.h"
#include "support/ride_test.h"

namespace frontend {
namespace {

using data::App;
using engine::Time;
using replay::ReplayManager;

class ReplayTest : public test::RideTest {
 protected:
  using Places = std::map<std::string, glm::vec2>;

  void RideAndWatch() {
    const pilot::RidePlan plan{.level = "Simple Stairs", .vehicle = "Shop Cart"};
    Enter(plan);
    pilot::Ride(*game, plan);
    Watch();
  }
  // Waits for the loading overlay as well as the scene, so that it does not cover the controls the
  // tests tap next.
  void Watch() {
    framework::Loading::Load("3_Replay");
    game->UntilScene("3_Replay");
    game->Until("the overlay to fade out", [] { return !framework::Loading::IsVisible(); });
  }
  // Looked up anew at each call, so that it serves during the ride as well as in the replay scene
  // after it.
  static ReplayManager& Recorder() { return *ReplayManager::Current(); }

  static Places RecordedPlaces() {
    Places places;
    for (const auto* element : Recorder().GetNode().GetComponentsInChildren<replay::BaseReplayElement>()) {
      if (element->GetComponent<engine::Camera>()) continue;  // Only its zoom is recorded: it follows by itself.
      const std::string path = ReplayManager::GetObjectPath(element->GetNode());
      // The first element to claim a path keeps it. A second one on the same node is harmless, but
      // if the element is the one its node returns, the path came from another node, and the
      // replay could not tell the two apart.
      const auto [entry, isNew] = places.emplace(path, element->GetNode().Position2());
      EXPECT_TRUE(isNew || element->GetNode().GetComponent<replay::BaseReplayElement>() != element)
          << "twice: " << path;
    }
    return places;
  }

  /// Rides to the end, and checks that the replay shows everything where it was at each of its keys.
  void ExpectTheReplayToMatchTheRide() {
    // Keyed by the exact record time. The lookups below use the times stored in the replay, so
    // these must be the very same floats.
    std::map<float, Places> seen;
    Ride().StartSimulation(0.8f);
    while (Ride().Phase() != gameplay::RidePhase::Settled) {
      // Taken before the frame advances, while the record time and the places still belong
      // together.
      seen[Recorder().RecordTime()] = RecordedPlaces();
      game->Frames(1);
      // Ends the test if a ride never settles, which would otherwise keep this loop going for
      // ever.
      ASSERT_LT(Time::RealTime(), 120);
    }
    Watch();
    const std::vector<data::ReplayKey>& keys = App::Replay()->Curves.at(0).Keys;
    // Without enough keys the loop below would check next to nothing and still pass.
    ASSERT_GT(keys.size(), 50u);
    // Leaves out the first key and the last two, since each step looks at the keys on both sides.
    // With 60 keys it runs from 1 to 57.
    for (size_t key = 1; key + 2 < keys.size(); ++key) {
      const Places& before = seen.at(keys[key].Time);
      const Places& after = seen.at(keys[key + 1].Time);
      Recorder().SetReplayTime(keys[key].Time);
      const Places shown = RecordedPlaces();
      // Between two keys there is no recorded place to compare with, so the replay is also tested
      // at their midpoint, with the looser bound below.
      Recorder().SetReplayTime((keys[key].Time + keys[key + 1].Time) / 2);
      const Places between = RecordedPlaces();
      for (const auto& [path, place] : before) {
        if (!seen.at(keys[key - 1].Time).contains(path)) continue;  // Spawned since: it may have no key yet.
        ASSERT_LT(glm::distance(shown.at(path), place), 0.01) << path << " at " << keys[key].Time;
        // Gone by the next key, so there is nothing to bound its movement with.
        if (!after.contains(path)) continue;
        // Halfway, an object may be no further from its old place than its new one is, give or
        // take 0.5. One that moves 2 units between the keys may be up to 2.5 away, which catches
        // jumps without prescribing the curve.
        ASSERT_LT(glm::distance(between.at(path), place), glm::distance(after.at(path), place) + 0.5) << path;
      }
    }
    // So far the time was only set. Playing from the start to the score also fires the recorded
    // events, and none of them may miss its object or its receiver.
    Recorder().SetReplayTime(0);
    game->Tap("playButton");
    game->UntilText("SCORE: " + std::to_string(App::ReplayData()->Score));
    EXPECT_EQ(log->Count("Can't play event") + log->Count("no receiver"), 0);
  }
};

TEST_F(ReplayTest, ItMatchesRidesAmongSpawnersArrowsAndBombs) {
  // Collects what the rides actually recorded. The check at the end fails if they no longer
  // produce some kind of event, as the comparison would then prove less than it seems to.
  std::set<std::string> seen;
  const pilot::RidePlan rides[] = {
      {.level = "Meteor Shower", .vehicle = "Bike", .props = {"Arrow Turrel", "TNT Wall", "Saw"}},
      {.level = "Arrows Shower", .vehicle = "Rocketcar", .props = {"Rocket Turrel", "TNT Wall", "Sticky Bomb Turrel"}},
      {.level = "Pendulums vs Fans", .doll = "Zombie", .props = {"Brick Wall", "Bomb Turrel"}}};
  for (const pilot::RidePlan& ride : rides) {
    SCOPED_TRACE(ride.level);
    Enter(ride);
    ExpectTheReplayToMatchTheRide();
    for (const data::ReplayEvent& event : App::Replay()->Events) seen.insert(event.MethodName);
    if (App::ReplayData()->SpawnedIds) seen.insert("spawned");
  }
  EXPECT_THAT(seen, testing::IsSupersetOf({"spawned", "Blow", "PlayHitSound", "ShowTear", "ShowDamage", "ShowCrash"}));
}

TEST_F(ReplayTest, ItMatchesARideOnACustomLevel) {
  Enter({.level = "Simple Stairs", .vehicle = "Jeep"}, [] {
    App::CustomLevel() = std::make_shared<data::CustomLevel>("Yard");
    App::CustomLevel()->StickmanZonePosition = {-7, 9, 0.1f};
    // x grows before it is used, so the seven items stand at 15, 26, 37 and so on up to 81, far
    // enough apart to be met one by one.
    for (float x = 4;
         const char* name : {"Ball", "Arrow Turrel", "TNT Wall", "Fan", "Pendulum", "Piston", "Brick Wall"}) {
      // Takes the flag from the item's own template, so that each item is fixed or loose just as
      // the template has it.
      const bool isKinematic =
          engine::Template::Load(std::string("LevelEditorItems/") + name).Peek<gameplay::LevelItem>()->IsKinematic();
      App::CustomLevel()->LevelItemsInfo.push_back({name, {x += 11, 6, 0}, {}, {4, 4, 1}, 3, isKinematic});
    }
  });
  ExpectTheReplayToMatchTheRide();
}

TEST_F(ReplayTest, AThrustersFlameFollowsTheSlider) {
  Enter({.level = "Straight Line", .vehicle = "Rocketcar"});
  game->Hold(0.45, "START");
  game->Wait(1);
  Ride().Stage().Vehicle()->DismountPower = 0;  // As when a manual driver lets go.
  UntilPhase(gameplay::RidePhase::Settled);
  Watch();
  const auto* flame = engine::ResolveNode("flame", &Recorder().GetNode()).GetComponent<engine::Renderer>();
  // Goes to the end and then back to 0.5, because the flame has to light up again when the slider
  // is moved backwards.
  for (const auto& [time, alpha] : {std::pair(0.5f, 1), {Recorder().ReplayLength(), 0}, {0.5f, 1}}) {
    Recorder().SetReplayTime(time);
    game->Frames(1);
    EXPECT_NEAR(flame->GetColor().a, alpha, 0.01) << time;
  }
}

TEST_F(ReplayTest, WhatASpawnerDropsIsThereOnlyFromTheMomentItWasDropped) {
  Enter({.level = "Meteor Shower"});
  Ride().StartSimulation(0.8f);
  UntilPhase(gameplay::RidePhase::Settled);
  Watch();
  // Picks the spawned object whose first key is the latest. All other curves, and empty ones,
  // count as 0, so they win only if nothing was spawned.
  const auto late = std::ranges::max_element(App::Replay()->Curves, {}, [](const data::ReplayCurve& curve) {
    return curve.ObjectPath.find("spawned") != std::string::npos && !curve.Keys.empty() ? curve.Keys.front().Time : 0;
  });
  const float dropped = late->Keys.front().Time;
  // Fails if no spawned curve was found, and makes sure that the moment 0.1 s before the drop lies
  // within the replay.
  ASSERT_GT(dropped, 1);
  const engine::Node& meteor = *Recorder().GetNode().FindBelow(late->ObjectPath);
  // The last step goes back from just after the drop to just before it, where the object must
  // vanish again.
  for (const auto& [time, isThere] : {std::pair(0.f, false), {dropped + 0.1f, true}, {dropped - 0.1f, false}}) {
    Recorder().SetReplayTime(time);
    game->Frames(1);
    EXPECT_EQ(meteor.IsActive(), isThere) << time;
  }
}

TEST_F(ReplayTest, ARocketsTrailFollowsTheSlider) {
  Enter({.level = "Arrows Shower", .props = {"Rocket Turrel"}});
  Ride().StartSimulation(0.8f);
  UntilPhase(gameplay::RidePhase::Settled);
  Watch();
  const engine::ParticleSystem* trail = nullptr;
  float shot = 0;
  float hit = 0;
  // Looks for the first shot whose object has a trail, and takes the span from that shot to the
  // same object's hit.
  for (const data::ReplayEvent& event : App::Replay()->Events) {
    engine::Node* node = Recorder().GetNode().FindBelow(event.ObjectPath);
    engine::Node* flame = node && event.MethodName == "PlayShootSound" ? node->Find("trail") : nullptr;
    if (!flame) continue;
    trail = &flame->RequireComponent<engine::ParticleSystem>();
    shot = event.Time;
    hit = Recorder().TimeOf(*node, "PlayHitSound");
    break;
  }
  ASSERT_TRUE(trail && hit > shot);
  engine::Slider& slider = *engine::Scenes::FindComponents<engine::Slider>().at(0);
  // With a shot at 2 s and a hit at 4 s this looks at 3 s, 1 s, 3 s again and the end. The trail
  // may burn only in flight, whichever way the slider came.
  for (const auto& [time, isBurning] : {std::pair((shot + hit) / 2, true),
                                        {shot / 2, false},
                                        {(shot + hit) / 2, true},
                                        {Recorder().ReplayLength(), false}}) {
    slider.onMoved.Raise(time);
    game->Frames(1);
    EXPECT_EQ(trail->IsEmitting(), isBurning) << time;
    // Going back before the shot must also remove the particles already in the air. After the hit
    // they may still be fading, so they are not counted there.
    if (time < shot) {
      EXPECT_EQ(trail->ParticleCount(), 0) << "before its shot";
    }
  }
}

TEST_F(ReplayTest, TheControlsSetThePace) {
  RideAndWatch();
  // Measures how far the replay's own time moves while the action runs, which is negative when it
  // goes back.
  const auto travelIn = [this](auto action) {
    const float before = Recorder().ReplayTime();
    action();
    return Recorder().ReplayTime() - before;
  };
  const auto wait = [this] { game->Wait(1); };
  EXPECT_EQ(travelIn(wait), 0);
  game->Tap("playButton");
  // One second of waiting moves the replay by 1, 0.5 and 0.2 s in turn. The button is not pressed
  // after the last step, so the loop taps it twice.
  for (const float speed : {1.f, 0.5f, 0.2f}) {
    EXPECT_NEAR(travelIn(wait), speed, 0.02);
    if (speed > 0.2f) game->Tap("speedDownButton");
  }
  // Pauses again, so that the holds below are measured alone. They wind at about four times normal
  // speed: 0.5 s forwards gives 2 s, and 0.25 s backwards gives -1 s.
  game->Tap("playButton");
  EXPECT_NEAR(travelIn([this] { game->Hold(0.5, "forwardsButton"); }), 2, 0.15);
  EXPECT_NEAR(travelIn([this] { game->Hold(0.25, "backwardsButton"); }), -1, 0.15);
  EXPECT_EQ(Time::Scale(), 0);

  // A tap lands on the middle of the slider, which stands for half the length.
  game->Tap("slider");
  EXPECT_NEAR(Recorder().ReplayTime(), Recorder().ReplayLength() / 2, 0.2);
  Recorder().SetReplayTime(Recorder().ReplayLength() - 0.01f);
  EXPECT_NEAR(travelIn([this] { game->Hold(0.25, "backwardsButton"); }), -1, 0.2) << "from the very end";
  // The replay is about 1 s from its end, and three seconds of winding would carry it far past, so
  // it has to stop exactly at the end.
  game->Hold(3, "forwardsButton");
  EXPECT_EQ(Recorder().ReplayTime(), Recorder().ReplayLength());
  // Pressing play at the end starts over from the beginning.
  game->Tap("playButton");
  EXPECT_LT(Recorder().ReplayTime(), 0.2);
}

TEST_F(ReplayTest, SavingAsksAgainUntilTheNameWillDo) {
  RideAndWatch();
  data::ReplayFiles::SaveReplay("taken", *App::Replay(), &*App::ReplayData());
  game->Tap("saveButton");
  // A name of blanks counts as empty. After either refusal, closing the message must bring the
  // question back.
  for (const auto& [name, refusal] : {std::pair{"  ", "empty name"}, {"taken", "already exists"}}) {
    game->Reach("okButton");
    game->Type(name);
    game->Tap("okButton");
    game->UntilText(refusal);
    game->Tap("okButton");
    game->UntilText("Enter replay name");
  }
  game->Reach("okButton");
  // The exclamation mark is dropped from the name, while the Cyrillic letters, the blank and the
  // digit are kept.
  game->Type("Заезд 1!");
  game->Tap("okButton");
  game->UntilPanelsRest();
  EXPECT_TRUE(data::ReplayFiles::LoadReplay("Заезд 1"));
  EXPECT_THAT(App::ReplaysData(), testing::Contains(testing::Key("Заезд 1")));
}

TEST_F(ReplayTest, OneThatNamesWhatDoesNotExistOffersTheWayBack) {
  // Each fault spoils one thing in a record that is otherwise in order; the last one leaves the
  // record alone and takes away the replay itself.
  const std::function<void(data::DismountData&)> faults[] = {
      [](auto& ride) { ride.LevelName = "../Dolls/Simple"; }, [](auto& ride) { ride.DollName = "Nobody"; },
      [](auto& ride) { ride.VehicleName = "None"; },          [](auto& ride) { ride.PoseIndex = -1; },
      [](auto& ride) { ride.PropNames.emplace(9, "Saw"); },   [](auto&) { App::Replay() = nullptr; }};
  for (const auto& fault : faults) {
    Launch({.scene = "3_Replay", .prepare = [&fault] {
              App::Replay() = std::make_shared<data::Replay>();
              // emplace returns the record stored in App, so the fault changes the one that the
              // scene is going to read.
              fault(App::ReplayData().emplace("Simple", "Simple Stairs", 0, "", std::nullopt, 0));
            }});
    game->UntilText("cannot be played");
    game->Tap("To Menu");
    game->UntilScene("1_Menu");
  }
}

TEST_F(ReplayTest, AnEventFromAFileReachesOnlyReceivers) {
  Launch({.scene = "3_Replay", .prepare = [] {
            App::Replay() = std::make_shared<data::Replay>();
            // The first and the last event name an object that exists but has nothing to receive
            // them. The second names no object that can be found, so it is reported differently.
            // All three fall within the two seconds played below.
            App::Replay()->Events = {
                {0.1f, "Simple(Clone)", "Eject"}, {0.1f, "..", "SlowMo"}, {1, "Simple(Clone)", "Scream", "x"}};
            App::ReplayData().emplace("Simple", "Simple Stairs", 0, "", std::nullopt, 0);
          }});
  game->Tap("playButton");
  game->Wait(2);
  EXPECT_EQ(log->Count("no receiver"), 2);
  EXPECT_EQ(log->Count("Can't play event SlowMo. Can't find .."), 1);
}

}  // namespace
}  // namespace frontend
