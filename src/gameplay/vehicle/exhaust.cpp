#include "gameplay/vehicle/exhaust.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "gameplay/vehicle/vehicle.h"

namespace gameplay {
namespace {

/// A share of the flame's length. Two waves that never fall into step pass for noise, and cost the run no dice.
float Flicker(float seconds) { return 0.12f * std::sin(seconds * 47) + 0.08f * std::sin(seconds * 113); }

}  // namespace

void Exhaust::Describe(engine::Fields& fields) {
  fields.Add("flame", _flame);
  fields.Add("smoke", _smoke);
}

void Exhaust::Start() { _vehicle = GetNode().GetComponentInParent<Vehicle>(); }

void Exhaust::Update() {
  const bool isThrusting = _vehicle->IsThrusting();
  if (std::exchange(_wasThrusting, isThrusting) != isThrusting)
    _flame->SetColor(_flame->GetColor().WithAlpha(isThrusting ? 1 : 0));
  const bool isBurning = _flame->GetColor().a > 0.5f;
  if (isBurning != _smoke->IsEmitting()) isBurning ? _smoke->Play() : _smoke->Stop();
  if (isBurning) _flame->GetNode().SetLocalScale(glm::vec2(1 + Flicker(engine::Time::Now()), 1));
}

}  // namespace gameplay
