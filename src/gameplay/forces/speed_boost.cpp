#include "gameplay/forces/speed_boost.h"

#include "gameplay/vehicle/vehicle_part.h"

namespace gameplay {
namespace {

constexpr float kForcePerMass = 2000;

}  // namespace

void SpeedBoost::OnTriggerEnter(engine::Collider& other) {
  const VehiclePart* part = other.Find<VehiclePart>();
  // A part of several colliders is kicked once: when its first one enters.
  if (!part || part->IsBroken() || part->GetNode().GetComponentInChildren<engine::Collider>() != &other) return;
  engine::Body& body = part->GetBody();
  body.AddForce(GetNode().ToWorld().Vector({_force + kForcePerMass * body.Mass(), 0}));
}

}  // namespace gameplay
