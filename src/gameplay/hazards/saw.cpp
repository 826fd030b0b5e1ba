/*
 * Turns the blade's picture, pushes and hurts what touches it, and switches between an idle and a
 * cutting sound. Collisions start the cutting sound and deal the damage, while Update counts _time
 * down and returns to the idle sound. PlayActive and PlayIdle both do nothing while _time is above
 * zero, so the cutting sound can't be cut short or restarted. Each sound change is also recorded
 * for the replay, even without an audio source.
 */
#include "gameplay/hazards/saw.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/score/ride_context.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

constexpr float kLongestStartDelay = 0.5f;  ///< So that the saws of a level do not hum in phase.
constexpr float kSpeedAtPitchOne = 1200;
constexpr float kBloodAmount = 3;

}  // namespace

void Saw::Describe(engine::Fields& fields) {
  fields.Add("damageMultiplier", _damageMultiplier);
  fields.Add("rotate", _rotate);
  fields.Add("rotateSpeed", _rotateSpeed);
  fields.Add("force", _force);
  fields.Add("audio", _audio);
  fields.Add("idleSound", _idleSound);
  fields.Add("activeSound", _activeSound);
  fields.Add("activeSoundMinTime", _activeSoundMinTime);
  fields.AddReceiver("PlayActive", this, &Saw::PlayActive);
  fields.AddReceiver("PlayIdle", this, &Saw::PlayIdle);
}

void Saw::Awake() {
  if (!_audio) _audio = GetNode().GetComponentInChildren<TimeScaleDependedAudio>();
}

void Saw::Start() {
  if (_audio && _audio->Audio()) _audio->Audio()->SetLoop(true);
  // Goes through PlayIdle, so a cut in progress when the delay ends keeps its sound.
  engine::CallAfter(this, engine::Random().Range(0, kLongestStartDelay), [this] { PlayIdle(); });
}

void Saw::Update() {
  const float seconds = engine::Time::DeltaTime();
  // The remainder keeps the angle from growing without end and losing precision.
  if (_rotate) _rotate->SetLocalAngle(std::fmod(_rotate->LocalAngle() + _rotateSpeed * seconds, 360.f));
  if (_time > 0) {
    // Stops at exactly zero, which lets PlayIdle through once: 0.1 seconds at 0.04 a frame leaves
    // 0.06, 0.02, then 0.
    _time = std::max(0.f, _time - seconds);
    PlayIdle();
  }
  const float pace = std::abs(_rotateSpeed) / kSpeedAtPitchOne;
  // A speed of 1200 either way gives pitch 1, 600 gives 0.75, and a still blade 0.
  if (_audio) _audio->Pitch = pace > 0 ? (1 + pace) / 2 : 0;
}

void Saw::OnCollisionEnter(const engine::Collision& hit) {
  PlayActive();
  Damage(hit, true);
}

void Saw::OnCollisionStay(const engine::Collision& hit) {
  // A paused game must not go on hurting the figure.
  if (engine::Time::Scale() > 0) Damage(hit, false);
}

void Saw::Damage(const engine::Collision& hit, bool enter) const {
  const engine::ContactPoint& contact = hit.contacts.front();
  if (hit.body) {
    hit.body->AddForce(engine::Perpendicular(contact.normal) * (_rotateSpeed < 0 ? _force : -_force));
    hit.body->AddTorque(_rotateSpeed > 0 ? -_force : _force);
  }

  DollPart* part = hit.collider.Find<DollPart>();
  if (!part || !part->GetDoll()) return;
  // Even the lightest touch scores.
  const float damage = glm::length(hit.relativeVelocity) * _damageMultiplier + float(part->GetDoll()->MinDamage);
  part->Damage(engine::TruncateToInt(damage), {glm::vec3(contact.point, 0)}, kBloodAmount);
  // A long cut hurts repeatedly but counts once for each contact.
  if (enter) AdvanceGoal(data::GoalType::Saws);
}

void Saw::PlayActive() {
  if (_time > 0) return;
  _time = _activeSoundMinTime;
  Play(_activeSound, "PlayActive");
}

void Saw::PlayIdle() {
  if (_time <= 0) Play(_idleSound, "PlayIdle");
}

void Saw::Play(const engine::Sound& clip, std::string_view event) {
  if (engine::AudioSource* source = _audio ? _audio->Audio() : nullptr) {
    source->SetClip(clip);
    source->Play();
  }
  replay::RecordEvent(*this, event, replay::RecordTime());
}

}  // namespace gameplay
