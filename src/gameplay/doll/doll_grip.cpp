#include "gameplay/doll/doll_grip.h"

#include "engine/physics/physics.h"
#include "gameplay/doll/doll_part.h"

namespace gameplay {
namespace {

constexpr float kGripReach = 0.25f;

/// Of several, the heaviest: a hand takes the frame, not the bottle that is clipped to it.
engine::Body* BodyInReach(const engine::Node& holder) {
  engine::Body* heaviest = nullptr;
  for (const engine::Collider* collider : engine::Physics::OverlapCircle(holder.Position2(), kGripReach)) {
    engine::Body* body = collider->Find<DollPart>() ? nullptr : collider->AttachedBody();
    if (body && (!heaviest || body->Mass() > heaviest->Mass())) heaviest = body;
  }
  return heaviest;
}

}  // namespace

void DollGrip::Take(const std::vector<engine::Ref<engine::Node>>& holders, float breakTorque) {
  for (const engine::Node* holder : holders) {
    engine::Body* held = BodyInReach(*holder);
    if (!held) continue;
    auto& joint = holder->Parent()->AddComponent<engine::FixedJoint>();
    joint.Connect(held, holder->LocalPosition());
    joint.SetBreakTorque(breakTorque);
    // A rider whose wheels are on the ground is not in the air.
    joint.RequireComponent<GroundDedector>().Link(joint);
    _holdersJoints.emplace_back(&joint);
  }
}

void DollGrip::Release() {
  for (engine::Joint* joint : _holdersJoints) {
    if (joint) joint->DestroyNow();
  }
}

bool DollGrip::IsHolding() const {
  return std::ranges::any_of(_holdersJoints, [](const engine::Joint* joint) { return joint != nullptr; });
}

}  // namespace gameplay
