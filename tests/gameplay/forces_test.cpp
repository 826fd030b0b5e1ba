/*
 * Checks the push of pads, fans and boosts against velocities worked out by hand. Bodies are
 * spawned next to or inside a hazard, a few fixed steps are run, and the resulting speed is
 * compared with force times kStep. The placement table repeats some checks with the hazard moved,
 * turned and scaled.
 */
#include "support/hazard_test.h"

namespace gameplay {
namespace {

using engine::Body;
using engine::Node;
using test::Spawn;
using Forces = test::HazardTest;

constexpr float kStep = engine::Time::kFixedDeltaTime;

struct Placement {
  glm::vec2 position;
  float angle;
  float scale;
};
// Hazards from earlier rounds stay in the scene, so these places must lie far enough apart for
// their zones not to overlap. The largest, a 40 by 40 box doubled, reaches 40 units from its
// centre.
constexpr Placement kPlacements[] = {{{0, 0}, 0, 1}, {{300, -200}, 0, 1}, {{-100, 50}, 90, 2}};

void Place(Node& node, const Placement& placement) {
  node.SetPosition(placement.position);
  node.SetAngle(placement.angle);
  node.SetLocalScale(placement.scale);
}

TEST_F(Forces, APadPushesAwayFromItsCentreForFiveFadingSteps) {
  Spawn(R"({"position": [7, 0], "Collider": {"shape": "circle 0.5"}, "Bouncy": {}})");
  const Body& ball = AddBall({8, 0}, {-1, 0});
  // Ten steps are twice the length of the push, so one that failed to end would overshoot. The
  // factors add up to 3, which makes 4500 * kStep.
  Steps(10);
  EXPECT_NEAR(ball.Velocity().x, 1500 * (1 + 0.8f + 0.6f + 0.4f + 0.2f) * kStep, 1);
}

TEST_F(Forces, AFanTurnsAndScalesWithItsNodeWhereverItStands) {
  for (const Placement& placement : kPlacements) {
    Node& fan = Spawn(R"({"Collider": {"shape": "box 2 10 at 0 5", "trigger": true}, "Wind": {"random": 0}})");
    Place(fan, placement);
    const Body& halfway = AddBall(fan.ToWorld().Point({0, 5}));
    // The zone ends at a local height of 10, so this ball is just outside and must stay still.
    const Body& beyond = AddBall(fan.ToWorld().Point({0, 10.1f}));
    Steps(2);
    EXPECT_NEAR(glm::distance(halfway.Velocity(), fan.ToWorld().Vector({0, 5}) * kStep), 0, 1e-3f) << placement.angle;
    EXPECT_EQ(beyond.Speed(), 0);
  }
}

TEST_F(Forces, AFanHurtsOnEachEntry) {
  AddDoll("head");
  Node& fan = Spawn(R"({"Collider": {"shape": "box 20 20", "trigger": true}, "Wind": {}})");
  // In, out and in again makes two entries. Three steps at each stop show that staying inside adds
  // no further hit.
  for (const float x : {0, 100, 0}) {
    fan.SetPosition(glm::vec2(x, 0));
    Steps(3);
  }
  EXPECT_EQ(hits, (std::vector{50, 50}));
}

TEST_F(Forces, ABoostKicksAVehiclePartAsEachOfItsCollidersEntersWhereverItStands) {
  for (const Placement& placement : kPlacements) {
    Node& boost = Spawn(R"({"Collider": {"shape": "box 40 40", "trigger": true}, "SpeedBoost": {}})");
    Place(boost, placement);
    Node& part = Spawn(
        R"({"Body": {"gravityScale": 0}, "VehiclePart": {}, "Collider": {"shape": "circle 1"}, "Collider#second": {"shape": "box 1 1"}})");
    part.SetPosition(placement.position);
    const Body& ball = AddBall(placement.position - 5.f);
    Steps(4);
    const glm::vec2 velocity = part.RequireComponent<Body>().Velocity();
    // Two colliders enter, so the kick of 3000 arrives twice, along the boost's own x axis. The
    // plain ball lies in the same zone but is no vehicle part, and gets nothing.
    EXPECT_NEAR(glm::distance(velocity, boost.ToWorld().Vector({2 * 3000, 0}) * kStep), 0, 0.01f) << placement.angle;
    EXPECT_EQ(ball.Speed(), 0);
  }
}

}  // namespace
}  // namespace gameplay
