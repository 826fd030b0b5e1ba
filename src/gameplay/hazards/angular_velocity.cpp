/*
 * Sets the spin anew at each physics step, whatever collisions have done to it, and derives the
 * sound's pitch from the same rate.
 */
#include "gameplay/hazards/angular_velocity.h"

namespace gameplay {
namespace {

constexpr float kPitchPerVelocity = 0.25f;

}  // namespace

void AngularVelocity::Describe(engine::Fields& fields) {
  fields.Add("velocity", _velocity);
  fields.Add("audio", _audio);
}

void AngularVelocity::Awake() {
  _body = &RequireComponent<engine::Body>();
  if (!_audio) _audio = GetNode().GetComponentInChildren<TimeScaleDependedAudio>();
}

void AngularVelocity::Update() {
  // Both directions sound alike: 4 and -4 radians per second give a pitch of 1.
  if (_audio) _audio->Pitch = std::abs(_velocity) * kPitchPerVelocity;
}

}  // namespace gameplay
