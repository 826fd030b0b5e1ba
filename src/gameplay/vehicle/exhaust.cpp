#include "gameplay/vehicle/exhaust.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "gameplay/vehicle/vehicle.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

/// A share of the flame's length. Two waves that never fall into step pass for noise, and cost the run no dice.
float Flicker(float seconds) { return 0.12f * std::sin(seconds * 47) + 0.08f * std::sin(seconds * 113); }

}  // namespace

void Exhaust::Describe(engine::Fields& fields) {
  fields.Add("flame", _flame);
  fields.Add("smoke", _smoke);
  fields.AddReceiver("Ignite", this, &Exhaust::Ignite);
  fields.AddReceiver("Extinguish", this, &Exhaust::Extinguish);
}

void Exhaust::Start() { _vehicle = GetNode().GetComponentInParent<Vehicle>(); }

void Exhaust::Update() {
  if (!replay::IsReplayScene() && _vehicle->IsThrusting() != _flame->IsActiveSelf()) {
    _vehicle->IsThrusting() ? Ignite() : Extinguish();
  }
  if (_flame->IsActiveSelf()) _flame->SetLocalScale(glm::vec2(1 + Flicker(engine::Time::Now()), 1));
}

void Exhaust::Ignite() {
  _flame->SetActive(true);
  _smoke->Play();
  replay::RecordEvent(*this, "Ignite");
}

void Exhaust::Extinguish() {
  _flame->SetActive(false);
  _smoke->Stop();
  replay::RecordEvent(*this, "Extinguish");
}

}  // namespace gameplay
