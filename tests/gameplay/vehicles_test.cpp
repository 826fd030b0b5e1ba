/*
 * Launches each vehicle with a rider on a flat floor and measures how far the pair gets in a given
 * time. Launch replaces the previous pair, and Travel, HasMotor and the tests then work on the
 * current one. Distances are compared with each other or with wide bounds, not with exact values.
 */
#include "app/game_run.h"
#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "gameplay/doll/doll.h"
#include "gameplay/vehicle/vehicle.h"
#include "gameplay/vehicle/vehicle_wheel.h"
#include "support/scene_test.h"
#include "support/stand_in_ride.h"

namespace gameplay {
namespace {

using engine::Template;

/// Puts one rider and vehicle after another on an endless floor.
class VehiclesTest : public test::RunTest<app::GameRun> {
 protected:
  VehiclesTest() {
    test::StandInRide::Create();
    test::Spawn(R"({"include": "Parts/Level/Ground", "with": {"shape": "box 2000 10 at 0 -5"}})");
  }

  static std::vector<std::string> Paths() {
    std::vector<std::string> paths = engine::Resources::List("Vehicles", {".json"});
    // Listed along with the vehicles but not one to ride, so it is left out of the list and its
    // count.
    std::erase(paths, "Vehicles/None");
    return paths;
  }

  // The old pair goes first, as the new one appears in the same place. Pose and holder strength
  // are set before the simulation starts, with one frame in between for the new nodes to settle
  // in.
  void Launch(const std::string& path, size_t pose, float power, bool manual = false) {
    if (vehicle) {
      doll->GetNode().Destroy();
      vehicle->GetNode().Destroy();
    }
    doll = &Template::Load("Dolls/Simple").Instantiate<Doll>();
    vehicle = &Template::Load(path).Instantiate<Vehicle>();
    doll->SetPose(vehicle->Poses().at(pose));
    // The doll is new at each launch, so the addition doesn't pile up.
    doll->HoldersBreakForce += vehicle->AddDollHoldersBreakForce();
    Frames(1);
    doll->StartSimulate(power);
    vehicle->StartSimulate(power, manual);
  }

  /// How far the rider gets in that time.
  float Travel(float seconds) {
    const float start = doll->TransformToFollow().Position().x;
    Wait(seconds);
    return doll->TransformToFollow().Position().x - start;
  }

  bool HasMotor() const {
    return std::ranges::any_of(vehicle->GetNode().GetComponentsInChildren<VehicleWheel>(), &VehicleWheel::IsPowered);
  }

  engine::Ref<Doll> doll;
  engine::Ref<Vehicle> vehicle;
};

TEST_F(VehiclesTest, EveryPoseComesThroughAFullLaunchAndHalfThePowerGoesLessFar) {
  // The fixed count also keeps the loop from passing on an empty list.
  ASSERT_EQ(Paths().size(), 16u);
  for (const std::string& path : Paths()) {
    Launch(path, 0, 0.5f);
    const float atHalfPower = Travel(1);
    ASSERT_GE(vehicle->Poses().size(), 3u) << path;
    for (size_t pose = 0; pose < vehicle->Poses().size(); ++pose) {
      SCOPED_TRACE(fmt::format("{}, pose {}", path, pose));
      Launch(path, pose, 1);
      // The first pose at half power is the yardstick for all poses: if it goes 5, each must go
      // more than 7 at full power.
      EXPECT_GT(Travel(1), 1.4f * atHalfPower);
      EXPECT_TRUE(doll->IsHoldVehicle());
      EXPECT_EQ(doll->TotalBoneBreaksCount(), 0);
      EXPECT_EQ(vehicle->GetBrokenPartsCount(), 0);
    }
  }
}

TEST_F(VehiclesTest, ThePoweredOnesDriveOffOnGasAndStopOnTheBrake) {
  int powered = 0;
  for (const std::string& path : Paths()) {
    SCOPED_TRACE(path);
    Launch(path, 0, 0, /*manual=*/true);
    // With no power and no gas yet, even an unpowered vehicle must stay within 0.3 of its place.
    EXPECT_NEAR(Travel(0.5f), 0, 0.3f);
    if (!HasMotor()) continue;
    ++powered;
    vehicle->DismountPower = 1;
    EXPECT_GT(Travel(3), 4);
    vehicle->DismountPower = -1;
    // Three seconds are granted for braking; only the second after that is measured, for driving
    // backwards as well as forwards.
    Wait(3);
    EXPECT_NEAR(Travel(1), 0, 1);
    EXPECT_TRUE(doll->IsHoldVehicle());
  }
  // Were HasMotor false for all, the loop would check no driving at all; the count rules that out.
  EXPECT_EQ(powered, 9);
}

TEST_F(VehiclesTest, TheFlameShowsOnlyWhileItThrusts) {
  Launch("Vehicles/Rocketcar", 0, 0, /*manual=*/true);
  const auto* flame = engine::ResolveNode("flame", &vehicle->GetNode()).GetComponent<engine::Renderer>();
  for (const float input : {0.f, 1.f, -1.f}) {
    vehicle->DismountPower = input;
    // The new input reaches the flame's color only when a frame has run.
    Frames(1);
    EXPECT_EQ(flame->GetColor().a > 0, input > 0) << input;
  }
}

}  // namespace
}  // namespace gameplay
