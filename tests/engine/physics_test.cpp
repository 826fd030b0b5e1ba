/*
 * Runs the physics in small scenes and checks motion, contacts, joints, forces and queries against
 * values worked out by hand. Bodies are spawned from JSON or taken from the stairs scene, set
 * moving, and then advanced by frames or seconds. Physics moves in fixed steps of 0.02 s, divided
 * into sub-steps, while frames last 1/60 s, so frames and steps do not coincide. A Witness
 * component on a body or trigger records the callbacks it receives.
 */
#include "engine/physics/physics.h"

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "support/partial_run.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using test::Spawn;

// Keeps the speed of each impact, the normal of the latest one, and counts of trigger entries and
// exits, for a test to read after the run.
struct Witness : Component {
  void OnCollisionEnter(const Collision& hit) override {
    impacts.push_back(glm::length(hit.relativeVelocity));
    normal = hit.contacts.at(0).normal;
  }
  void OnTriggerEnter(Collider&) override { ++entries; }
  void OnTriggerExit(Collider&) override { ++exits; }
  void OnJointBreak(float force) override { breakForce = force; }

  std::vector<float> impacts;
  glm::vec2 normal{0};
  int entries = 0;
  int exits = 0;
  float breakForce = 0;
};

class PhysicsTest : public test::SceneTest {
 protected:
  // Has to come before any Spawn whose JSON names a Witness.
  PhysicsTest() { Register<Witness>(); }

  // A capsule 3 wide and 1 high with a mass of 2, free of gravity so that its speed changes only
  // through what the test does to it.
  static Body& Floating(glm::vec2 position = {}) {
    Node& node = Spawn(R"({"Body": {"mass": 2, "gravityScale": 0}, "Collider": {"shape": "capsule -1 0 1 0 0.5"},
        "Witness": {}})");
    node.SetPosition(position);
    return *node.GetComponent<Body>();
  }
  Body& LoadStairs() {
    Scenes::Load("Stairs");
    // The figure is looked up only after a frame has passed since the scene was loaded.
    Frames(1);
    return *Scenes::FindNode("figure")->GetComponent<Body>();
  }
  static void Throw(Body& figure, glm::vec2 velocity) {
    // Gives the parts one common velocity, so the throw itself does not pull at the joints between
    // them.
    for (Body* part : figure.GetNode().GetComponentsInChildren<Body>()) part->SetVelocity(velocity);
  }
};

TEST_F(PhysicsTest, AFigureTumblesDownTheStairsInOnePieceAndComesToRest) {
  Body& figure = LoadStairs();
  Throw(figure, {7, 0});
  float widestGap = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    // Takes the worst gap over the whole fall, since a joint that opened briefly and closed again
    // would not show at the end.
    for (const Joint* joint : Scenes::FindComponents<Joint>()) widestGap = std::max(widestGap, joint->Gap());
  }
  EXPECT_LT(figure.Position().y, -11);
  EXPECT_TRUE(figure.IsSleeping());
  EXPECT_LT(widestGap, 0.1);
}

TEST_F(PhysicsTest, NothingPassesThroughTheGroundAtTopSpeed) {
  for (float angle = -90; angle <= 0; angle += 10) {
    // Loads the stairs afresh for each angle, so that a throw does not start from where the last
    // one ended.
    Body& figure = LoadStairs();
    Throw(figure, Direction(angle) * 160.f);
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1);
      for (Body* part : Scenes::FindComponents<Body>()) {
        const glm::vec2 at = part->Position();
        // The lowest height allowed at this x: level at 0 up to x = -6, then down one for one to
        // -13 at x = 7, less 1.4 of tolerance. At x = 0 that is -6 - 1.4 = -7.4.
        const float floor = std::clamp(-(at.x + 6), -13.f, 0.f) - 1.4f;
        ASSERT_TRUE(at.x < -12 || at.y > 10 || (at.y > floor && at.x < 24.1)) << angle << " " << at.x << " " << at.y;
      }
    }
  }
}

// Continuous collision watches only what moves fast for its size.
TEST_F(PhysicsTest, AThinPlankThrownEdgeOnDoesNotPassThroughAThinWall) {
  Spawn(R"({"Collider": {"shape": "box 0.1 40 at 3 0"}})");
  // The plank is 0.1 thick along its path, as thin as the wall, so a single sub-step carries it
  // further than both thicknesses together.
  Body& plank = *Spawn(R"({"Body": {"gravityScale": 0}, "Collider": {"shape": "box 0.1 4"}})").GetComponent<Body>();
  Frames(1);
  plank.SetVelocity({300, 0});  // 0.75 units in a sub-step.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    ASSERT_LT(plank.Position().x, 3) << frame;
  }
}

// Loose bodies are solved once for every two sub-steps, unless they would cover half their width in those two.
TEST_F(PhysicsTest, ALooseBoxTooSlowForContinuousCollisionDoesNotPassThroughAThinWall) {
  Spawn(R"({"Collider": {"shape": "box 0.1 40 at 3 0"}})");
  Body& box = *Spawn(R"({"Body": {"gravityScale": 0}, "Collider": {"shape": "box 0.4 0.4"}})").GetComponent<Body>();
  Frames(1);
  // From half to all of its half width in a sub-step, from places that meet the wall at every point of a sub-step.
  for (float speed = 48; speed < 96; speed += 1) {
    for (float start = 0; start < 0.4f; start += 0.02f) {
      // One box serves all the runs, so both its place and its speed are set anew each time.
      box.GetNode().SetPosition({start, 0});
      box.SetVelocity({speed, 0});
      // Ten frames are enough to get there: even at 48 units a second the box would cover 8 units,
      // and the wall is at 3.
      for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        ASSERT_LT(box.Position().x, 3) << speed << " " << start << " " << frame;
      }
    }
  }
}

TEST_F(PhysicsTest, APileOfLooseBoxesStandsStillAndFallsAsleep) {
  // Its top lies at y = 0, so the box in row n rests with its centre at n + 0.5. Odd rows are
  // shifted by 0.05, and the pile has to keep that shift.
  Spawn(R"({"Collider": {"shape": "box 40 1 at 0 -0.5"}})");
  std::vector<Body*> boxes;
  for (int row = 0; row < 8; ++row) {
    Node& node = Spawn(R"({"Body": {"mass": 1}, "Collider": {"shape": "box 1 1"}})");
    node.SetPosition({0.05f * float(row % 2), 0.5f + float(row)});
    boxes.push_back(node.GetComponent<Body>());
  }
  Wait(4);
  for (int row = 0; row < 8; ++row) {
    EXPECT_NEAR(boxes[row]->Position().x, 0.05f * float(row % 2), 0.05) << row;
    EXPECT_NEAR(boxes[row]->Position().y, 0.5f + float(row), 0.1) << row;  // Box2D leaves a skin between them.
    EXPECT_TRUE(boxes[row]->IsSleeping()) << row;
  }
}

TEST_F(PhysicsTest, AFastKinematicBodySweepsUpWhatIsInItsWay) {
  Body& load = Floating({5, 0});
  Body& blade = *Spawn(R"({"Body": {"kinematic": true}, "Collider": {"shape": "box 0.2 6"}})").GetComponent<Body>();
  Frames(1);
  // The move takes one step, 12 / 0.02 = 600, and jumps right over the load at x = 5. The load
  // must still be carried past x = 12.
  blade.MovePosition({12, 0});  // 600 units/s for one step.
  Wait(0.1);
  EXPECT_GT(load.Position().x, 12);
}

TEST_F(PhysicsTest, TwoRunsInOneProcessAreTheSame) {
  const auto crash = [this] {
    Restart();
    Body& figure = LoadStairs();
    Throw(figure, {30, -5});
    Wait(4);
    // Returned by value, so the first result outlives the restart that begins the second run.
    return figure.Position();
  };
  // Compared exactly, with no tolerance: the same start has to give the same numbers to the last
  // bit.
  EXPECT_EQ(crash(), crash());
}

TEST_F(PhysicsTest, SlowMotionIsSmooth) {
  Body& body = Floating();
  body.SetVelocity({60, 0});
  Wait(0.1);
  Time::SetScale(0.2f);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = body.GetNode().Position().x;
    Frames(1);
    // A frame covers 60 * 0.2 / 60 = 0.2 units. The position is read from the node, which has to
    // advance evenly in each frame even when no new step has been taken.
    EXPECT_NEAR(body.GetNode().Position().x - before, 0.2, 1e-3);
  }
}

TEST_F(PhysicsTest, ForcesActForOneStepOrAtOnce) {
  // A push of 100 on a mass of 2 for a step of 0.02 s gives 100 / 2 * 0.02 = 1 as a force and 100
  // * 0.02 = 2 as an acceleration. An impulse is divided by the mass alone, giving 50, and a
  // velocity change is taken as it is.
  const std::pair<ForceMode, float> cases[] = {
      {ForceMode::Force, 1}, {ForceMode::Acceleration, 2}, {ForceMode::Impulse, 50}, {ForceMode::VelocityChange, 100}};
  for (const auto& [mode, speed] : cases) {
    // The height grows with the expected speed, which keeps the bodies of earlier cases out of the
    // way.
    Body& body = Floating({0, speed * 5});
    body.AddForce({100, 0}, mode);
    // Waits for many steps, so a force that went on acting after its first step would show up as a
    // higher speed.
    Wait(0.2);
    EXPECT_NEAR(body.Velocity().x, speed, 1e-3);
  }
  Body& blasted = Floating({0, -20});
  blasted.AddExplosionForce(100, {0, -25.5f}, 10, 0, ForceMode::Impulse);
  // The distance counts from the capsule's surface at -20.5, so it is 5 of the radius of 10 and
  // half of the blast is left: 100 * 0.5 / 2 = 25. The speed changes at once, without a step.
  EXPECT_NEAR(blasted.Velocity().y, 25, 0.1);
}

TEST_F(PhysicsTest, AHitIsReportedOnceWithTheSpeedBeforeIt) {
  Spawn(R"({"Collider": {"shape": "box 20 1 at 0 -5"}})");
  Body& body = Floating();
  body.SetVelocity({0, -40});
  Wait(0.5);
  const Witness& witness = *body.GetComponent<Witness>();
  // The ground's top at -4.5 is met after 0.1 s. The report must carry the speed of arrival, 40,
  // and not what the solver has left of it.
  ASSERT_EQ(witness.impacts.size(), 1u);
  EXPECT_NEAR(witness.impacts[0], 40, 0.01);
  EXPECT_NEAR(witness.normal.y, 1, 0.01);
}

TEST_F(PhysicsTest, SkippingAlongTheGroundIsOneHitButASecondLandingIsAnother) {
  Spawn(R"({"Collider": {"shape": "box 400 1 at 0 -1.1", "friction": 0}})");
  Body& body = Floating();
  const auto hop = [&](glm::vec2 landing) {
    // Rises for 0.05 s at 4, about 0.2 units, enough to part from the ground before being sent
    // down again.
    body.SetVelocity({landing.x, 4});
    Wait(0.05);
    body.SetVelocity(landing);
    Wait(0.1);
  };
  // Four shallow landings at 8 downwards count as one continuing contact, while the drop at 30
  // below is a new hit.
  for (int skip = 0; skip < 4; ++skip) hop({50, -8});
  EXPECT_EQ(body.GetComponent<Witness>()->impacts.size(), 1u);
  hop({10, -30});
  EXPECT_EQ(body.GetComponent<Witness>()->impacts.size(), 2u);
}

TEST_F(PhysicsTest, BodiesSetDownInsideEachOtherAreNotThrownApart) {
  Body& first = Floating();
  // The capsules overlap deeply from the start; the first may not drift even 0.01 in half a
  // second.
  Floating({0.5f, 0.3f});
  Wait(0.5);
  EXPECT_LT(glm::length(first.Position()), 0.01);
}

TEST_F(PhysicsTest, TriggersNoticeEachOtherAndWhatFliesThrough) {
  const char* json = R"({"Collider": {"shape": "box 0.2 4", "trigger": true}, "Witness": {}})";
  // Both triggers start in the same place, so the zone sees an entry, and then an exit once the
  // other is moved away.
  const Witness& zone = *Spawn(json).GetComponent<Witness>();
  Node& other = Spawn(json);
  Wait(0.1);
  other.SetPosition(glm::vec2(0, 10));
  Wait(0.1);
  EXPECT_EQ(std::pair(zone.entries, zone.exits), std::pair(1, 1));

  // At 330 units a second a step covers 6.6, so the capsule stands at -3.4 and then at 3.2 and
  // never ends a step inside the zone. The visit still has to be noticed.
  Floating({-10, 0}).SetVelocity({330, 0});
  Wait(0.2);
  EXPECT_EQ(std::pair(zone.entries, zone.exits), std::pair(2, 2));
}

TEST_F(PhysicsTest, AHingeKeepsTheLimitsOfItsRestPoseAndBreaksUnderLoad) {
  Node& post = Spawn(R"({"Body": {"kinematic": true}, "children": [
      {"include": "Fixtures/Limb", "with": {"limits": [40, 100]}, "HingeJoint": {"breakForce": 10000}, "Witness": {}}]})");
  Node& limb = *post.Children()[0];
  // A Ref turns false once the joint is gone, which is what the check after the break relies on; a
  // plain pointer would be left dangling.
  const Ref<HingeJoint> hinge = limb.GetComponent<HingeJoint>();
  // The same pose as 90 degrees, one full turn lower. The joint must take it as lying within 40 to
  // 100 and let the limb sink to the lower limit, not unwind a whole turn.
  limb.SetAngle(90 - 360);
  Wait(2);
  EXPECT_NEAR(hinge->Angle(), 40, 2.5);

  limb.GetComponent<Body>()->AddForce({0, -30000});
  Wait(0.1);
  EXPECT_FALSE(hinge);
  EXPECT_GT(limb.GetComponent<Witness>()->breakForce, 10000);
}

TEST_F(PhysicsTest, AMotorDrivesAndASpringBrakes) {
  Node& wheel = Spawn(R"({"Body": {}, "Collider": {"shape": "circle 1"}, "HingeJoint": {"useMotor": true,
      "motor": {"force": 100, "targetVelocity": -720}, "spring": {"force": 100}}})");
  Wait(1);
  // The target is given in degrees and the body answers in radians: -720 is two turns a second,
  // about -12.57.
  EXPECT_NEAR(wheel.GetComponent<Body>()->AngularVelocity(), Radians(-720), 0.01);
  wheel.GetComponent<HingeJoint>()->SetUseMotor(false);
  wheel.GetComponent<HingeJoint>()->SetUseSpring(true);
  Wait(1);
  EXPECT_NEAR(wheel.GetComponent<Body>()->AngularVelocity(), 0, 0.05);
}

TEST_F(PhysicsTest, AKinematicMoveArrivesPushesAndStops) {
  Body& piston = Floating();
  Body& load = Floating({0, 1.2f});
  piston.SetKinematic(true);
  Wait(0.1);
  // Covers 0.5 units in one step, a speed of 25, and meets the load after closing a gap of 0.2.
  // The piston must then stop exactly at its target while the load flies on.
  piston.MovePosition({0, 0.5f});
  Wait(0.2);
  EXPECT_NEAR(piston.GetNode().Position().y, 0.5, 1e-4);
  EXPECT_GT(load.Velocity().y, 20);
}

TEST_F(PhysicsTest, QueriesSeeWhatWasJustMovedAndRespectLayers) {
  Node& ground = Spawn(R"({"layer": "Ground", "Collider": {"shape": "box 2 2"}})");
  Floating({5, 0});
  ground.SetPosition(glm::vec2(10, 0));
  // The ground has been moved with no frame in between. The capsule at x = 5 reaches 1.5 to the
  // left and is met at 3.5; with the mask, the ray goes on to the ground's face at 10 - 1 = 9.
  EXPECT_NEAR(Physics::Raycast({0, 0}, {20, 0})->distance, 3.5, 0.06);
  EXPECT_NEAR(Physics::Raycast({0, 0}, {20, 0}, PhysicsSettings::Get().Only("Ground"))->distance, 9, 0.01);
  // What the line meets first, but lets through, must not hide what lies behind it.
  Spawn(R"({"Collider": {"shape": "box 1 4", "trigger": true}})").SetPosition(glm::vec2(2, 0));
  EXPECT_NEAR(Physics::Raycast({0, 0}, {20, 0})->distance, 3.5, 0.06);
  // Unlike Raycast, this one includes triggers, and its first entry is the nearest, here the
  // trigger's face at 2 - 0.5 = 1.5.
  EXPECT_EQ(Physics::RaycastAll({0, 0}, {20, 0}).size(), 3u);
  EXPECT_NEAR(Physics::RaycastAll({0, 0}, {20, 0}).front().distance, 1.5, 0.01);
  EXPECT_EQ(Physics::OverlapCircle({7, 0}, 3).size(), 2u);
  const auto isGround = [&](const Collider& collider) { return &collider.GetNode() == &ground; };
  EXPECT_EQ(Physics::FindInCircle({7, 0}, 3, isGround), ground.GetComponent<Collider>());
  // The circle does reach the ground, but the mask leaves it out before the predicate could accept
  // it.
  EXPECT_EQ(Physics::FindInCircle({7, 0}, 3, isGround, PhysicsSettings::Get().Only("Default")), nullptr);
  EXPECT_EQ(Physics::FindInCircle({4, 0}, 1, isGround), nullptr);
  EXPECT_TRUE(Physics::OverlapPoint({0, 0}).empty());
}

TEST_F(PhysicsTest, ARayMeetsWhatIsOnItsLayersNowAndNotWhatHasLeftThem) {
  const LayerMask ground = PhysicsSettings::Get().Only("Ground");
  Node& wall = Spawn(R"({"Collider": {"shape": "box 1 4"}})");
  wall.SetPosition(glm::vec2(5, 0));
  // The wall stands in the way but is not yet on the layer asked for; after SetLayer the same ray
  // has to hit without a frame passing.
  EXPECT_FALSE(Physics::Raycast({0, 0}, {10, 0}, ground));
  wall.SetLayer("Ground");
  EXPECT_NEAR(Physics::Raycast({0, 0}, {10, 0}, ground)->distance, 4.5, 0.01);
  wall.SetPosition(glm::vec2(-5, 0));
  EXPECT_NEAR(Physics::Raycast({0, 0}, {-10, 0}, ground)->distance, 4.5, 0.01);
  // The place the wall has left must be empty at once as well, with no hit remembered from the
  // earlier query.
  EXPECT_FALSE(Physics::Raycast({0, 0}, {10, 0}, ground));
  wall.Destroy();
  Frames(1);
  EXPECT_TRUE(Physics::RaycastAll({0, 0}, {-10, 0}, ground).empty());
}

TEST_F(PhysicsTest, UnusableNumbersNeverReachTheSolver) {
  // NaN and infinity are not numbers to calculate with, 1e30 is finite but overflows a float when
  // squared, and zero or nearly zero leaves a mass or a scale with nothing to divide by.
  for (const float bad : {NAN, INFINITY, 1e30f, 0.f, 1e-5f}) {
    Body& figure = LoadStairs();
    figure.AddForce(glm::vec2(bad));
    figure.SetVelocity(glm::vec2(bad));
    figure.SetMass(bad);
    figure.SetCenterOfMass(glm::vec2(bad));
    Scenes::FindNode("stairs")->SetLocalScale(glm::vec2(1, bad));
    Scenes::FindNode("arm0")->SetLocalScale(bad);
    Scenes::FindNode("thigh0")->SetPosition(glm::vec2(bad));
    Scenes::FindNode("head")->SetAngle(bad);
    // The results are of no interest here; the queries only have to return when given such
    // numbers.
    Physics::Raycast({0, 0}, glm::vec2(bad));
    Physics::OverlapCircle({0, 0}, bad);
    Wait(0.3);
    EXPECT_TRUE(IsFinite(figure.Position())) << bad;
  }
}

TEST(PhysicsSettings, RefuseMoreLayersThanAMaskHolds) {
  const test::PartialRun run({"resources"});
  const TemporaryFolder assets;
  std::string layers;
  // Counts from 0 to 16 inclusive, which makes 17 layers, one more than the 16 that fit.
  for (int layer = 0; layer <= 16; ++layer) layers += fmt::format("{}\"L{}\"", layer > 0 ? ", " : "", layer);
  const std::string json = fmt::format(R"({{"gravity": [0, -20], "layers": [{}], "ignore": []}})", layers);
  ReplaceFile(assets.Path() / "Settings/Physics.json", Bytes(json.begin(), json.end()));
  Resources::AddRoot(assets.Path());
  EXPECT_THROW(PhysicsSettings::Get(), AssetError);
}

}  // namespace
}  // namespace engine
