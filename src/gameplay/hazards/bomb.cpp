/*
 * Takes a bomb from its trigger to its blast. Knocks, arrows and neighbouring blasts arm it
 * through DoBlow, which calls Blow after a delay, while the launch timer and an arrow's direct hit
 * call Blow themselves. Blow shows the blast and, during a ride, starts the routine that throws
 * bodies, hurts the figure and arms further bombs through Strike. One flag marks it as armed, the
 * other as gone off.
 */
#include "gameplay/hazards/bomb.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "gameplay/audio/time_scale_depended_audio.h"
#include "gameplay/camera/camera_follow.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/score/ride_context.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

using engine::Body;
using engine::Collider;

constexpr float kUpwards = 0.25f;
constexpr float kPitchVariation = 0.2f;  ///< So that a row of bombs does not sound as one.
constexpr float kChainShare = 0.4f;      ///< Of the force, to be held against another bomb's trigger force.
constexpr float kLeastChainDelay = 0.08f;
constexpr float kMostChainDelay = 0.12f;
constexpr float kDamagePerForce = 0.5f;
constexpr float kShakeTimePerBlowTime = 4;
constexpr float kShakePerForce = 0.0015f;

}  // namespace

void Bomb::Describe(engine::Fields& fields) {
  fields.Add("blowParticles", _blowParticles);
  fields.Add("sound", _sound);
  fields.Add("triggerForce", _triggerForce);
  fields.Add("blowForce", _blowForce);
  fields.Add("blowRadius", _blowRadius);
  fields.Add("blowTime", _blowTime);
  fields.Add("blowDelay", _blowDelay);
  fields.Add("blowTimer", _blowTimer);
  fields.Add("cameraShake", _cameraShake);
  fields.Add("isTNT", _isTNT);
  // Blow records its event under this name, but the receiver is ShowBlow, so calling it brings no
  // force, damage or goal progress.
  fields.AddReceiver("Blow", this, &Bomb::ShowBlow);
}

void Bomb::Awake() {
  const float pitch = engine::Random().Range(1 - kPitchVariation, 1 + kPitchVariation);
  if (_sound) _sound->Pitch = pitch;
  if (RideContext* ride = RideContext::Current()) {
    ride->StartDismount.Subscribe(this, &Bomb::OnStartDismount);
  } else if (Body* body = GetComponent<Body>()) {
    body->SetKinematic(false);
  }
}

void Bomb::OnCollisionEnter(const engine::Collision& hit) {
  if (glm::length(hit.relativeVelocity) >= _triggerForce) BlowDelayed();
}

void Bomb::Blow() {
  // The timer and a knock may both lead here; whichever comes second does nothing.
  if (std::exchange(_hasGoneOff, true)) return;
  ShowBlow();
  if (!RideContext::Current()) return;

  // The centre is fixed now, so the blast does not move with the node.
  StartRoutine(Blast(GetNode().Position2()));
  if (_isTNT) AdvanceGoal(data::GoalType::TNT);
  replay::RecordEvent(*this, "Blow", replay::RecordTime());
}

void Bomb::DoBlow(float delay) {
  // Marked when armed rather than at the blast, so further knocks during the delay neither add a
  // call nor shorten the wait.
  if (!std::exchange(_isBlowed, true)) engine::CallAfter(this, delay, [this] { Blow(); });
}

void Bomb::ShowBlow() {
  _isBlowed = true;
  Vanish();
  ShowBlast();
}

void Bomb::OnStartDismount() {
  // Does not arm the bomb, so a knock can still set it off before the timer runs out.
  if (_blowTimer > 0) engine::CallAfter(this, _blowTimer, [this] { Blow(); });
}

void Bomb::SetVisible(bool visible) const {
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(visible);
}

// The node has to outlast the blast, whose routine runs on it, so it is hidden and taken out of
// the physics instead of destroyed.
void Bomb::Vanish() {
  SetVisible(false);
  for (Collider* collider : GetNode().GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
  if (Body* body = GetComponent<Body>()) body->SetKinematic(true);
  if (auto* joint = GetComponent<engine::Joint>()) joint->DestroyNow();
}

void Bomb::ShowBlast() {
  if (_blowParticles) _blowParticles->Play();
  if (_sound && _sound->Audio()) _sound->Audio()->Play();
  if (auto* camera = engine::Scenes::FindComponent<CameraFollow>()) {
    // With the defaults this shakes for 0.4 seconds at a strength of 0.15.
    camera->Shake(_blowTime * kShakeTimePerBlowTime, _cameraShake * _blowForce * kShakePerForce);
  }
}

engine::Routine Bomb::Blast(glm::vec2 center) {
  for (float time = 0; time < _blowTime; time += engine::Time::kFixedDeltaTime) {
    // The blast weakens as it widens: halfway through, a radius of 15 and a force of 100 have
    // become 7.5 and 50. A body still in reach is struck again at each step.
    const float growth = engine::Clamp01(time / _blowTime);
    const float radius = growth * _blowRadius;
    for (const Collider* collider : engine::Physics::OverlapCircle(center, radius)) {
      Body* body = collider->AttachedBody();
      if (body && &body->GetNode() != &GetNode()) Strike(*body, center, radius, _blowForce * (1 - growth));
    }
    co_await engine::NextPhysicsStep();
  }
  // Destroying the node at once would cut the particles short.
  co_await engine::Seconds(_blowParticles ? _blowParticles->duration : 0);
  GetNode().Destroy();
}

void Bomb::Strike(Body& body, glm::vec2 center, float radius, float force) const {
  body.AddExplosionForce(force, center, radius, kUpwards, engine::ForceMode::Impulse);
  Bomb* neighbour = body.GetComponent<Bomb>();
  // A force of 100 counts as 40 and sets off a neighbour with a trigger force of 10; faded to 20,
  // it counts as 8 and does not.
  if (neighbour && !neighbour->_isBlowed && neighbour->_triggerForce <= force * kChainShare) {
    neighbour->DoBlow(engine::Random().Range(kLeastChainDelay, kMostChainDelay));
  } else if (auto* part = body.GetComponent<DollPart>()) {
    // Fractions are dropped: a force of 75 does 37 damage.
    part->Damage(engine::TruncateToInt(force * kDamagePerForce), {part->GetNode().Position()}, 1);
  }
}

}  // namespace gameplay
