#include "gameplay/forces/speed_boost.h"

#include "gameplay/world/vehicle_piece.h"

namespace gameplay {
namespace {

constexpr float kForcePerMass = 2000;

}  // namespace

void SpeedBoost::OnTriggerEnter(engine::Collider& other) {
  // Each collider that enters kicks its part, so a part of several colliders is kicked as often.
  const VehiclePiece* part = other.Find<VehiclePiece>();
  if (!part || part->IsBroken()) return;
  engine::Body& body = part->GetBody();
  body.AddForce(GetNode().ToWorld().Vector({_force + kForcePerMass * body.Mass(), 0}));
}

}  // namespace gameplay
