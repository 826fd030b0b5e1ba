#include "gameplay/doll/doll.h"

#include "app/game_run.h"
#include "data/registry/app.h"
#include "engine/core/time.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/doll/doll_pose.h"
#include "gameplay/effects/effect.h"
#include "gameplay/vehicle/vehicle.h"
#include "gameplay/vehicle/vehicle_wheel.h"
#include "support/scene_test.h"
#include "support/stand_in_ride.h"

namespace gameplay {
namespace {

using engine::Template;
using engine::Time;
using test::Spawn;

class DollTest : public test::RunTest<app::GameRun> {
 protected:
  // The box is 10 high and centred 5 below its node, so its top face lies exactly at the given
  // height.
  static void AddFloor(float height = 0) {
    Spawn(R"({"include": "Parts/Level/Ground", "with": {"shape": "box 2000 10 at 0 -5"}})")
        .SetPosition(glm::vec2(0, height));
  }
  void Launch(float power = 0) {
    Frames(1);
    doll.StartSimulate(power);
  }
  // The pose and the added holder strength are set before the launch, and the doll starts before
  // the cart. The power goes to the cart alone; the doll launches with 0 and is carried along.
  Vehicle& LaunchInCart(float power, bool manual = false) {
    auto& cart = Template::Load("Vehicles/Shop Cart").Instantiate<Vehicle>();
    doll.SetPose(cart.Poses().at(0));
    doll.HoldersBreakForce += cart.AddDollHoldersBreakForce();
    Launch();
    cart.StartSimulate(power, manual);
    return cart;
  }

  // Members are initialised in the order of declaration, so the ride exists before the doll is
  // instantiated.
  test::StandInRide& ride = test::StandInRide::Create();
  Doll& doll = Template::Load("Dolls/Simple").Instantiate<Doll>();
};

TEST_F(DollTest, APoseShowsItsArrowOrHidesItAndKeepsEachPartsDepth) {
  const DollPose withArrow = DollPose::LoadWithoutVehicle().at(0);
  const DollPose withoutArrow = Template::Load("Vehicles/Shop Cart").Instantiate<Vehicle>().Poses().at(0);
  std::map<std::string, float> depths;
  for (DollPart* part : doll.Parts()) {
    engine::Node& node = part->GetNode();
    // With every part moved by one unit of depth, a pose that wrote its own depth would show up in
    // the comparison below.
    node.SetPosition(node.Position() + glm::vec3(0, 0, 1));  // Unlike the figure that the poses were taken from.
    depths[node.Name()] = node.Position().z;
  }

  doll.SetPose(withArrow);
  ASSERT_TRUE(doll.ArrowEnd->IsActiveSelf());
  const glm::vec2 arrowAt = doll.ArrowEnd->Position2();
  doll.SetPose(withoutArrow);
  EXPECT_FALSE(doll.ArrowEnd->IsActiveSelf());
  for (const DollPart* part : doll.Parts()) EXPECT_EQ(part->GetNode().Position().z, depths[part->GetNode().Name()]);

  // What is saved from a posed figure poses it the same way.
  doll.SetPose(withArrow);
  DollPose saved;
  saved.Save(doll);
  doll.SetPose(withoutArrow);
  doll.SetPose(saved);
  EXPECT_TRUE(doll.ArrowEnd->IsActiveSelf());
  EXPECT_EQ(doll.ArrowEnd->Position2(), arrowAt);
}

TEST_F(DollTest, HitsScoreByThePartAndBreaksScoreMoreEachTime) {
  doll.MinDamage = 20;
  doll.DamageToBrake = 100;
  ride.goal.emplace(0, data::GoalType::Bones, 5, false, "Arm");
  Launch();
  // 19 is under MinDamage and adds nothing. The foot's 25 gives 12.5, which rounds to 12, and the
  // head's 60 gives 120. Had the doubled value been held against DamageToBrake, 120 would have
  // passed 100 and counted as a break.
  doll.Part("armLU")->Damage(19, {}, 1);
  doll.Part("footL")->Damage(25, {}, 1);  // Half of it, to the even neighbour.
  doll.Part("head")->Damage(60, {}, 1);   // Doubled, but no harder for that.
  EXPECT_EQ(ride.scores[ScoreType::Regular], 12 + 120);
  EXPECT_EQ(doll.TotalBoneBreaksCount(), 0);

  for (const char* part : {"armLU", "armLU", "legLU"}) doll.Part(part)->Damage(150, {}, 1);
  EXPECT_EQ(ride.scores[ScoreType::BoneBreak], 300 + 450 + 300);
  // The goal asks for "Arm", so the two arm breaks count and the leg's does not.
  EXPECT_EQ(data::App::UserData().GoalValue.Value(), 2);
  // Breaking limbs leaves time at its normal speed, unlike the head in the next test.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DollTest, ABrokenHeadLetsGoAndSlowsTimeForAWhile) {
  AddFloor();
  LaunchInCart(0);
  ASSERT_TRUE(doll.IsHoldVehicle());
  doll.Part("head")->Damage(200, {}, 1);
  EXPECT_FALSE(doll.IsHoldVehicle() || doll.IsAlive());
  EXPECT_EQ(Time::Scale(), Doll::kSlowMoTimeScale);
  EXPECT_TRUE(Within(10, [] { return Time::Scale() == 1; }));
}

TEST_F(DollTest, ABreakInTheFrameThatPausesTheGameLeavesItPaused) {
  AddFloor();
  LaunchInCart(0);
  // Zero is the paused state. A slow motion that set its own scale here would start the game
  // again.
  Time::SetScale(0);
  doll.Part("head")->Damage(200, {}, 1);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(DollTest, TornPartsScoreOnceAndFeelNothingMore) {
  Launch();
  for (const char* part : {"armLL", "legRU"}) doll.Part(part)->GetComponent<engine::Joint>()->DestroyNow();
  Wait(0.1);
  // This hit comes after the tear has been noticed, so even 500 must leave the regular score at 0.
  doll.Part("armLL")->Damage(500, {}, 1);
  EXPECT_EQ(doll.TearedParts().size(), 2u);
  EXPECT_EQ(ride.scores[ScoreType::Dismembered], 375 + 450);
  EXPECT_EQ(ride.scores[ScoreType::Regular], 0);
}

TEST_F(DollTest, AirAndFlipsScoreMoreEachTime) {
  Launch();
  Wait(1.7);
  // There is no floor, so the doll keeps falling, and three awards that grow by 100 make 600.
  EXPECT_EQ(ride.scores[ScoreType::Air], 100 + 200 + 300);

  // The spin is renewed every frame, which makes up for what the torso loses to the other parts.
  // The cap of 600 frames ends the loop if the flips are never counted.
  for (int frame = 0; frame < 600 && doll.TotalFlipCount() < 2; ++frame) {
    doll.Part("spine1")->GetBody().SetAngularVelocity(20);
    Frames(1);
  }
  EXPECT_EQ(ride.scores[ScoreType::Flip], 200 + 400);
}

TEST_F(DollTest, ItComesToRestAfterThreeSecondsAtTheEarliestAndThenLiesStill) {
  std::string events;
  doll.MoveEnd.Subscribe(nullptr, [&] { events += "rest "; });
  doll.MoveStart.Subscribe(nullptr, [&] { events += "move "; });
  AddFloor();
  Launch();
  Wait(2.9);
  EXPECT_EQ(events, "");
  Wait(3);
  const glm::vec2 place = doll.Part("head")->GetBody().Position();
  Wait(2);
  // The comparison is exact: a resting doll may not creep at all in two seconds.
  EXPECT_EQ(doll.Part("head")->GetBody().Position(), place);
  doll.Part("spine1")->GetBody().SetVelocity({0, 60});
  Wait(0.05);
  // One string holds both events, so this checks their order and that each came once.
  EXPECT_EQ(events, "rest move ");
}

TEST_F(DollTest, LeavingOneGroundWhileOnAnotherIsStillGrounded) {
  AddFloor();
  // Its top face is level with the floor's, so the doll can touch both. Losing this one must not
  // cancel the contact that remains.
  engine::Node& second = Spawn(R"({"include": "Parts/Level/Ground", "with": {"shape": "box 50 10 at 0 -5"}})");
  Launch();
  Wait(4);
  second.SetActive(false);
  Wait(0.1);
  EXPECT_TRUE(doll.IsGrounded());
}

TEST_F(DollTest, ARiderStaysOnAndIsNotInTheAirUntilEjected) {
  int departures = 0;
  doll.BreakHolders.Subscribe(nullptr, [&] { ++departures; });
  AddFloor();
  const Vehicle& cart = LaunchInCart(1);
  Wait(3);
  EXPECT_GT(doll.TransformToFollow().Position().x, 50);
  EXPECT_EQ(doll.Behaviour(), DollBehaviourType::OnVehicle);
  EXPECT_EQ(ride.scores[ScoreType::Air] + cart.GetBrokenPartsCount(), 0);

  doll.Eject();
  // The second call must do nothing, as the single departure below shows.
  doll.Eject();
  Wait(0.7);
  EXPECT_EQ(departures, 1);
  EXPECT_GT(doll.TransformToFollow().Position().y, 6);
}

TEST_F(DollTest, VehiclePartsBreakOffAtAWallAndScoreByMass) {
  AddFloor();
  Spawn(R"({"include": "Parts/Level/Ground", "with": {"shape": "box 4 40 at 20 0"}})");
  Vehicle& cart = LaunchInCart(1);
  Wait(3);
  int expected = 0;
  for (const VehiclePart* part : cart.GetNode().GetComponentsInChildren<VehiclePart>()) {
    // Each part's score is cut to a whole number before it is added. Two parts of mass 0.5 give 12
    // + 12 = 24, where cutting the sum would give 25.
    expected += part->IsBroken() ? int(part->GetBody().Mass() * 25) : 0;
  }
  EXPECT_GE(cart.GetBrokenPartsCount(), 3);
  EXPECT_EQ(ride.scores[ScoreType::VehicleBreak], expected);
}

TEST_F(DollTest, ManualInputDrivesRollsAndBrakes) {
  AddFloor(-100);
  auto& car = Spawn(R"({"position": [0, -99], "Vehicle": {"maxTorque": 60}, "children": [
      {"include": "Parts/Vehicle/Chassis", "with": {"shape": "box 6 0.5"}, "children": [
        {"name": "wheel", "include": "Parts/Vehicle/Wheel", "with": {"art": "Art/Vehicles/Caster", "drive": 1},
         "position": [-3, 0], "repeat": {"count": 2, "step": [6, 0]}}]}]})")
                  .RequireComponent<Vehicle>();
  car.StartSimulate(1, true);
  // The calls build on each other: every one starts from the speed that the last one left, so
  // driving, coasting and braking must stay in this order.
  const auto speedAfter = [&](float input) {
    car.DismountPower = input;
    Wait(2);
    return car.GetNode().GetComponentInChildren<engine::Body>()->Velocity().x;
  };
  const float driven = speedAfter(1);
  EXPECT_GT(driven, 10);
  // After two seconds of coasting, 80 to 100 percent of the speed must be left: from 20, between
  // 16 and 20.
  EXPECT_NEAR(speedAfter(0), driven * 0.9, driven * 0.1);
  // Braking ends near a standstill and must not turn into reversing.
  EXPECT_NEAR(speedAfter(-1), 0, 1);
}

TEST(Effect, SurvivesItsTextAndRefusesAMalformedOne) {
  const Effect effect{0.5f, {{1, 2, 0}, {-3.25f, 4, 0}}};
  EXPECT_EQ(effect.ToString(), "0.5_1;2;0_-3.25;4;0");
  EXPECT_EQ(Effect::Parse(effect.ToString())->points, effect.points);
  // A point needs exactly three finite numbers, so two, four and "nan" are refused, and so is a
  // trailing separator with no point after it.
  for (const char* text : {"", "x", "1_2;3", "1_2;3;4;5", "nan_1;2;3", "1_1;2;3_"})
    EXPECT_FALSE(Effect::Parse(text)) << text;
}

}  // namespace
}  // namespace gameplay
