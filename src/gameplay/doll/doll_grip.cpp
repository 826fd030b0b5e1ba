#include "gameplay/doll/doll_grip.h"

#include "engine/physics/physics.h"
#include "gameplay/doll/doll_part.h"

namespace gameplay {
namespace {

constexpr float kGripReach = 0.25f;

engine::Body* BodyInReach(const engine::Node& holder) {
  for (const engine::Collider* collider : engine::Physics::OverlapCircle(holder.Position2(), kGripReach)) {
    if (!collider->Find<DollPart>()) return collider->AttachedBody();
  }
  return nullptr;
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
