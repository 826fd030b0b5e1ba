/*
 * Sets bombs, arrows, saws, traps, turrets and moving hazards on a doll or loose bodies and checks
 * damage, motion and goal progress. The shared fixture collects the doll's hits and the goal's
 * value, while local helpers spawn bombs and arrows. Most tests count fixed steps so that the
 * forces come out exactly; others wait in seconds or run long frames. Two tests put a replay in
 * charge and check that the hazards then do nothing by themselves.
 */
#include "engine/render/renderer.h"
#include "gameplay/hazards/arrow.h"
#include "gameplay/hazards/bomb.h"
#include "gameplay/hazards/saw.h"
#include "replay/recorder/replay_manager.h"
#include "support/hazard_test.h"

namespace gameplay {
namespace {

using data::GoalType;
using engine::Body;
using engine::Node;
using engine::Ref;
using test::Spawn;

class Hazards : public test::HazardTest {
 protected:
  // The doubled braces are format escapes that become single ones. The extra fields land inside
  // the Bomb object, which stays empty by default.
  static Bomb& AddBomb(glm::vec2 position, std::string_view fields = "") {
    Node& node = Spawn(fmt::format(
        R"({{"Body": {{"kinematic": true}}, "Collider": {{"shape": "circle 0.5"}}, "Bomb": {{{}}}}})", fields));
    node.SetPosition(position);
    return node.RequireComponent<Bomb>();
  }
  /// It flies left, at the default 200 units a second.
  static Arrow& ShootFrom(glm::vec2 position) {
    auto& arrow =
        Spawn(R"({"layer": "Arrow", "Collider": {"shape": "box 2 0.1"}, "Arrow": {}})").RequireComponent<Arrow>();
    // The arrow is placed before it is shot, so its flight starts here and not at the spawn point.
    arrow.GetNode().SetPosition(position);
    arrow.Shoot();
    return arrow;
  }
};

TEST_F(Hazards, ABlastHurtsLessAsItGrowsAndThrowsBodiesAway) {
  AddDoll("head");
  const Body& ball = AddBall({9, 4});
  // A Ref turns false once its bomb is destroyed, so it can still be tested after the blast, when
  // a plain reference would dangle.
  const Ref<Bomb> bomb = &AddBomb({2, 4.2f});
  bomb->Blow();
  Steps(10);
  ASSERT_EQ(hits.size(), 4);  // The first step has no radius yet, and the last no force.
  for (int step = 0; step < 4; ++step) EXPECT_NEAR(hits[step], 40 - 10 * step, 1);
  // The ball's near side is about 6.5 from the bomb, so it is reached at radius 9 and again at 12:
  // about 11.1 + 9.2 = 20.3.
  EXPECT_NEAR(ball.Velocity().x, 40 * (1 - 6.5 / 9) + 20 * (1 - 6.5 / 12), 1);
  EXPECT_FALSE(bomb);
}

TEST_F(Hazards, OnlyAHardEnoughKnockOrBlastSetsABombOff) {
  const Ref<Bomb> nudged = &AddBomb({0, 100});
  // 9.9 falls just short of the knock that sets a bomb off, and 10 below is just enough. This pair
  // stands 100 units up, out of reach of the other blast.
  AddBall({-1.1f, 100}, {9.9f, 0});
  AddBomb({0, 0}, R"("blowDelay": 0.1)");
  AddBall({-1.1f, 0}, {10, 0});
  // The blast from the origin reaches 8 units but not 11. The sturdy bomb is only 2 away and is
  // spared by its higher trigger force.
  const Ref<Bomb> near = &AddBomb({0, 8});
  const Ref<Bomb> sturdy = &AddBomb({0, -2}, R"("triggerForce": 40)");
  const Ref<Bomb> far = &AddBomb({0, -11});
  Steps(40);
  EXPECT_FALSE(near);
  for (const Ref<Bomb>& spared : {nudged, sturdy, far}) EXPECT_TRUE(spared && !spared->IsBlowed());
}

TEST_F(Hazards, ABombCountsOnceHoweverOftenItIsSetOff) {
  SetGoal(GoalType::TNT);
  // This one is not marked as TNT, so its blast must not count.
  AddBomb({100, 0}).Blow();
  const Ref<Bomb> timed = &AddBomb({200, 0}, R"("isTNT": true, "blowTimer": 0.5)");
  // Three triggers compete for this bomb: its own timer, the call with 0.08 and an arrow, which
  // covers the 4 units in about 0.02 seconds. The goal must still rise by one.
  Bomb& bomb = AddBomb({0, 0}, R"("isTNT": true, "blowTimer": 0.06)");
  ride.StartDismount.Raise();
  bomb.DoBlow(0.08f);
  const Arrow& arrow = ShootFrom({4, 0});
  Steps(20);
  EXPECT_EQ(GoalValue(), 1);
  EXPECT_EQ(arrow.GetNode().Position().y, -1000);
  Steps(20);
  // The second count comes from the bomb at 200, whose longer timer runs out between the two
  // checks.
  EXPECT_EQ(GoalValue(), 2);
  EXPECT_FALSE(timed);
}

TEST_F(Hazards, AnExplosiveArrowFliesOnOnceArmedUntilItsHeadGoesOff) {
  const Ref<Arrow> arrow = &Spawn(R"({"layer": "Arrow", "Collider": {"shape": "box 2 0.1"}, "Arrow": {}, "Bomb": {}})")
                                .RequireComponent<Arrow>();
  arrow->GetNode().SetPosition({0, 50});
  arrow->Shoot();
  // Ten steps later the arrow must still be flying, so being armed does not stop it; after forty
  // the delay has passed.
  arrow->RequireComponent<Bomb>().DoBlow(0.5f);  // As a neighbour's blast arms it.
  Steps(10);
  EXPECT_LT(arrow->GetNode().Position().x, -20);
  Steps(30);
  EXPECT_FALSE(arrow) << "the blast takes the arrow with it";
}

TEST_F(Hazards, AReplayShowsTheBlastAgainAfterARewindAndSetsNothingOffItself) {
  constexpr std::string_view kStage = R"({"ClipPlayer": {}, "ReplayManager": {"useRecording": true}, "children": [
    {"name": "tnt", "include": "Parts/Hazards/TNT"}, {"name": "ball", "position": [50, 0], "include": "Parts/Hazards/Ball"}]})";
  Node& live = Spawn(kStage);
  replay::ReplayManager::Current()->StartRecord(nullptr, 15, 0);
  live.GetComponentInChildren<Bomb>()->DoBlow(0.5f);
  Wait(1.5);
  const auto recording = replay::ReplayManager::Current()->StopRecord();
  live.Destroy();
  ride.Destroy();
  Frames(1);

  Node& stage = Spawn(kStage);
  // The first manager was destroyed with its stage, so the current one is asked for again.
  auto& player = *replay::ReplayManager::Current();
  const auto& crate = stage.Find("tnt")->RequireComponent<engine::Renderer>();
  player.SetReplay(recording);
  // At 50 this ball would set off a live bomb at once. The crate must outlast it and vanish only
  // at the recorded time, between 0.4 and 0.7 seconds.
  AddBall({-2, 0}, {50, 0});
  // The second round shows that rewinding brings the crate back.
  for (int round = 0; round < 2; ++round) {
    player.Play(true);
    Wait(0.4);
    EXPECT_TRUE(crate.Enabled()) << round;
    Wait(0.3);
    EXPECT_FALSE(crate.Enabled()) << round;
  }
}

TEST_F(Hazards, AReplayLeavesFansTrapsAndPistonsToTheRecording) {
  Node& stage = Spawn(R"({"ClipPlayer": {}, "ReplayManager": {}, "children": [
    {"name": "fan", "Collider": {"shape": "box 10 10", "trigger": true}, "Wind": {}},
    {"name": "trap", "position": [0, 15], "include": "Parts/Hazards/ArrowTrap", "with": {"count": 1, "zone": "box 40 40 at 0 -15"}},
    {"name": "piston", "position": [30, 0], "Body": {"kinematic": true}, "Piston": {"randomDelay": 0}}]})");
  // An empty replay is enough to put the hazards under replay control. It is set before the doll
  // is added, so the fan has no chance to hurt it first.
  replay::ReplayManager::Current()->SetReplay(std::make_shared<data::Replay>());
  AddDoll("head");
  Wait(1);
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(stage.FindPath("trap/arrow1")->RequireComponent<Arrow>().IsFlying());
  EXPECT_EQ(stage.Find("piston")->RequireComponent<Body>().Position(), glm::vec2(30, 0));
}

TEST_F(Hazards, AnArrowPassesSawsAndFindsALimbBetweenTwoFrames) {
  SetGoal(GoalType::Arrows);
  Doll& doll = AddDoll("head");
  Spawn(R"({"position": [8, 4], "include": "Parts/Hazards/Saw"})");
  const Arrow& arrow = ShootFrom({30, 4.2f});
  // The arrow goes from 30 to 10 and then to -10, so it crosses both the saw at 8 and the head
  // inside one frame. Testing just the end points would miss them.
  for (int frame = 0; frame < 3; ++frame) run->Frame(0.1);  // 20 units a frame.
  EXPECT_EQ(hits, std::vector{200});
  EXPECT_EQ(GoalValue(), 1);
  EXPECT_EQ(arrow.GetNode().Layer(), "Doll");
  EXPECT_EQ(arrow.RequireComponent<engine::Joint>().ConnectedBody(), &doll.Part("head")->GetBody());
}

TEST_F(Hazards, ATrapFiresOnceForTheFigureAloneAndItsArrowsStayInTheGround) {
  Spawn(R"({"include": "Parts/Level/Ground", "with": {"shape": "box 200 10 at 0 -5"}})");
  Node& trap = Spawn(
      R"({"position": [50, 15], "include": "Parts/Hazards/ArrowTrap", "with": {"count": 2, "zone": "box 40 9 at 0 -9"}})");
  // The zone spans x 30 to 70 and y 1.5 to 10.5. The ball is inside it and must not fire the trap;
  // the doll, moved to 33, must.
  AddBall({35, 5});
  Wait(0.5);
  const Node& arrow = *trap.FindPath("arrow2");
  EXPECT_EQ(arrow.Position().y, 15);

  AddDoll("head").GetNode().SetPosition(glm::vec2(33, 0));
  Wait(2);
  EXPECT_NEAR(arrow.Position().y, 1.25f, 0.05f);
  EXPECT_TRUE(arrow.GetComponent<engine::Joint>());
  EXPECT_FALSE(arrow.RequireComponent<Arrow>().IsFlying());
}

TEST_F(Hazards, ATurretWaitsForLaunchAndRangeAndThenHitsWithEachArrow) {
  SetGoal(GoalType::Arrows);
  AddDoll("spine2");
  Node& turret = Spawn(
      R"({"position": [8, 0], "include": "Parts/Hazards/Turret", "with": {"shots": 3, "interval": 1, "range": 12}})");
  // The checks lift one condition at a time: first in range but not launched, then launched but 13
  // away with a range of 12, and then both met at 8.
  Wait(2);
  turret.SetPosition(glm::vec2(-13, 0));
  ride.StartDismount.Raise();
  Wait(2);
  EXPECT_EQ(GoalValue(), 0);
  turret.SetPosition(glm::vec2(-8, 0));
  Wait(0.5);
  EXPECT_EQ(GoalValue(), 1);
  Wait(5);
  // Five more seconds are ample for the other two arrows at one a second, and the count stops at
  // the three shots it was given.
  EXPECT_EQ(GoalValue(), 3);
}

TEST_F(Hazards, ASawDragsTheWayItTurns) {
  for (const float speed : {-1200.f, 600.f}) {
    auto& saw = Spawn(R"({"Collider": {"shape": "circle 5"}, "Saw": {}, "TimeScaleDependedAudio": {}})")
                    .RequireComponent<Saw>();
    // The speed doubles as the x position, which keeps the two saws and their balls far apart.
    saw.GetNode().SetPosition(glm::vec2(speed, 0));
    saw.SetRotateSpeed(speed);
    const Body& ball = AddBall({speed, 5.5f}, {0, -1});
    Steps(3);
    // A negative product means opposite signs: at a speed of 600 the ball is dragged towards
    // negative x, and at -1200 towards positive x.
    EXPECT_LT(ball.Velocity().x * speed, 0);
    EXPECT_LT(ball.AngularVelocity() * speed, 0);
    EXPECT_EQ(saw.RequireComponent<TimeScaleDependedAudio>().Pitch, speed < 0 ? 1 : 0.75f);
  }
}

TEST_F(Hazards, ASawCutsAtEveryStepButCountsATouchOnce) {
  SetGoal(GoalType::Saws);
  Doll& doll = AddDoll("head");
  const auto& saw =
      Spawn(R"({"position": [50, 0], "Collider": {"shape": "circle 1"}, "Saw": {}})").RequireComponent<Saw>();
  // The contact is built by hand and the saw stands 50 units away, so these three calls are the
  // only touches. Each hurts for 15, but just the one flagged as an entry counts for the goal.
  const engine::Collision touch{
      doll.Part("head")->RequireComponent<engine::Collider>(), nullptr, {5.5f, 0}, {{{0, 0}, {0, 1}}}};
  for (const bool enter : {true, false, false}) saw.Damage(touch, enter);
  EXPECT_EQ(hits, (std::vector{15, 15, 15}));
  EXPECT_EQ(GoalValue(), 1);
}

TEST_F(Hazards, PistonsPendulumsAndSpinnersKeepTheirBeat) {
  // With no random delay the beat is fixed. The node is turned by 90 degrees, so the piston
  // travels along x, between 7.5 and 12.5.
  const Node& piston = Spawn(
      R"({"position": [10, 0], "angle": 90, "Body": {"kinematic": true}, "Piston": {"splitMovement": true, "randomDelay": 0}})");
  const Node& pendulum = Spawn(R"({"Body": {"kinematic": true}, "Pendulum": {"time": 0.4}})");
  const Node& spinner = Spawn(R"({"Body": {"angularDrag": 0}, "AngularVelocity": {"velocity": -2}})");
  // One step of lead-in, after which every 20 steps end at the opposite extreme.
  Steps(1);
  for (const float side : {-1.f, 1.f, -1.f}) {
    Steps(20);
    EXPECT_NEAR(piston.RequireComponent<Body>().Position().x, 10 + 2.5f * side, 0.01f);
    EXPECT_NEAR(pendulum.RequireComponent<Body>().Angle(), 45 * side, 0.01f);
  }
  EXPECT_FLOAT_EQ(spinner.RequireComponent<Body>().AngularVelocity(), -2);
}

}  // namespace
}  // namespace gameplay
