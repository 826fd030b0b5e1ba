/*
 * Moves a shot arrow by casting rays rather than by physics, and gives it a body only when it
 * sticks. Shoot starts the flight; Update then advances it, turns it towards the target if it aims
 * itself, and looks ahead. A hit found by a ray or by the trigger ends in Attach, which stops the
 * flight, deals with bombs and body parts, and has StickIn join the arrow to what it struck.
 */
#include "gameplay/hazards/arrow.h"

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/hazards/bomb.h"
#include "gameplay/hazards/saw.h"
#include "gameplay/score/ride_context.h"
#include "gameplay/vehicle/vehicle_wheel.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

using engine::Body;
using engine::Collider;

// Create names the arrows with this and Passes knows them by it, so both rely on the same prefix.
constexpr std::string_view kName = "arrow";
constexpr float kReach = 1.25f;  ///< How far ahead of its node it strikes.
constexpr float kPushPerSpeed = 100;
constexpr glm::vec2 kOutOfSight{0, -1000};

}  // namespace

std::vector<engine::Ref<Arrow>> Arrow::Create(const engine::Template& source, int count, engine::Node* parent) {
  std::vector<engine::Ref<Arrow>> arrows;
  for (int number = 1; number <= count; ++number) {
    arrows.emplace_back(&source.Instantiate<Arrow>(parent));
    arrows.back()->GetNode().SetName(std::string(kName) + std::to_string(number));
  }
  return arrows;
}

void Arrow::Describe(engine::Fields& fields) {
  fields.Add("mass", _mass);
  fields.Add("speed", _speed);
  fields.Add("autoAim", _autoAim);
  fields.Add("autoAimSpeed", _autoAimSpeed);
  fields.Add("forceMultiplier", _forceMultiplier);
  fields.Add("damageMultiplier", _damageMultiplier);
  fields.Add("breakForce", _breakForce);
  fields.Add("shootSound", _shootSound);
  fields.Add("hitSound", _hitSound);
  fields.Add("trail", _trail);
  // These names have to match the ones that the two methods record.
  fields.AddReceiver("PlayShootSound", this, &Arrow::PlayShootSound);
  fields.AddReceiver("PlayHitSound", this, &Arrow::PlayHitSound);
}

void Arrow::Awake() {
  _collider = &RequireComponent<Collider>();
  _collider->SetTrigger(true);
  // Off until Shoot, so that a waiting arrow sets off no contacts.
  _collider->SetEnabled(false);
  _bomb = GetComponent<Bomb>();
}

void Arrow::Update() {
  const RideContext* ride = _isFlying ? RideContext::Current() : nullptr;
  if (!ride || (_bomb && _bomb->HasGoneOff())) return;  // An armed head flies on until its blast.
  Advance(_speed * engine::Time::DeltaTime());
  // Advance may have ended the flight, so it is tested again before each further step.
  if (_isFlying && _autoAim && ride->Target()) Home(ride->Target()->Position2());
  if (_isFlying && !GetComponent<Body>()) LookAhead();
}

void Arrow::LateUpdate() {
  // Acts only when the trail and the flight disagree, so a burning trail is not started again
  // every frame.
  if (_trail && _wasShot && _isFlying != _trail->IsEmitting()) _isFlying ? _trail->Play() : _trail->Stop();
}

void Arrow::OnTriggerEnter(Collider& other) {
  if (_isFlying) Attach(other);
}

void Arrow::Shoot() {
  _collider->SetEnabled(true);
  // LineOfFlight is measured from here, so this has to be set before the arrow moves.
  _shootPosition = GetNode().Position2();
  _isFlying = true;
  _wasShot = true;
  PlayShootSound();
}

void Arrow::Attach(Collider& other) {
  if (Passes(other)) return;
  // Cleared before anything else happens, so that a later trigger contact cannot attach the arrow
  // a second time.
  _isFlying = false;
  if (Bomb* bomb = other.Find<Bomb>()) {
    bomb->Blow();
    // The blast switches the bomb's colliders off and leaves nothing to stick in, so the arrow is
    // put far below instead.
    return GetNode().SetPosition(GetNode().Position2() + kOutOfSight);
  }

  if (_bomb) _bomb->BlowDelayed();
  StickIn(other);
  // At the default speed of 200 and a multiplier of 1, the push is 20000.
  if (Body* body = other.AttachedBody()) body->AddForce(LineOfFlight() * kPushPerSpeed * _forceMultiplier * _speed);
  if (DollPart* part = other.Find<DollPart>()) {
    part->Damage(engine::TruncateToInt(_speed * _damageMultiplier), {part->GetNode().Position()}, 1);
    AdvanceGoal(data::GoalType::Arrows);
  }
  PlayHitSound();
}

void Arrow::PlayShootSound() {
  if (_shootSound) _shootSound->Play();
  replay::RecordEvent(*this, "PlayShootSound");
}

void Arrow::PlayHitSound() {
  if (_hitSound) _hitSound->Play();
  replay::RecordEvent(*this, "PlayHitSound");
}

void Arrow::Advance(float distance) {
  // In one frame it covers several times a limb's width, so it looks along the whole way.
  const glm::vec2 from = GetNode().Position2();
  const glm::vec2 heading = -engine::Normalized(GetNode().ToWorld().x);
  // At speed 200 a frame of 0.02 seconds covers 4 units, so the ray is 5.25 long. A hit at 3 puts
  // the node at 1.75, with its tip on the surface; a hit nearer than the reach leaves the node
  // where it was, never behind.
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, from + heading * (distance + kReach))) {
    if (Passes(*hit.collider)) continue;
    GetNode().SetPosition(from + heading * std::max(0.f, hit.distance - kReach));
    return Attach(*hit.collider);
  }
  GetNode().SetPosition(from + heading * distance);
}

void Arrow::Home(glm::vec2 target) {
  const float angle = GetNode().Angle();
  // The arrow flies along its negative x axis, so that axis has to point away from the target.
  // Adding the difference takes the short way round: from 350 degrees to 10 the wanted angle is
  // 370.
  const float wanted = angle + engine::DeltaAngle(angle, engine::AngleOf(GetNode().Position2() - target));
  // Starts at zero in each frame, so no turning speed is carried over.
  float turnSpeed = 0;
  GetNode().SetAngle(engine::SmoothDamp(angle, wanted, turnSpeed, 1 / _autoAimSpeed, engine::Time::DeltaTime()));
}

void Arrow::LookAhead() {
  const glm::vec2 position = GetNode().Position2();
  const auto hit = engine::Physics::Raycast(position, position + LineOfFlight() * kReach);
  // Only colliders without a body count here; those with one are left to Advance and the trigger.
  if (hit && !hit->collider->AttachedBody()) Attach(*hit->collider);
}

bool Arrow::Passes(const Collider& other) const {
  // A stuck arrow takes its host's layer, so the layer alone would not let other arrows pass it;
  // the name still does.
  return other.IsTrigger() || other.GetNode().Name().starts_with(kName) ||
         other.GetNode().Layer() == GetNode().Layer() || other.Find<VehicleWheel>() || other.Find<Saw>();
}

void Arrow::StickIn(const Collider& other) {
  GetNode().SetLayer(other.GetNode().Layer());
  // Solid from now on, where it was only a trigger in flight.
  _collider->SetTrigger(false);
  Body& body = GetNode().GetOrAddComponent<Body>();
  body.SetKinematic(false);
  body.SetMass(_mass);

  Body* host = other.AttachedBody();
  // Left standing, it would be pulled out of a moving host at once.
  if (host) body.SetVelocity(host->Velocity());
  auto& joint = GetNode().AddComponent<engine::FixedJoint>();
  joint.SetBreakForce(_breakForce);
  joint.SetBreakTorque(_breakForce);
  joint.Connect(host);
}

}  // namespace gameplay
