/*
 * Turns collisions and other damage to one part of a figure into sounds, a colour flash, blood, a
 * glimpse of the broken bone, and events for its listeners. Damage grades a hit against the limits
 * of the doll, which Init must have set first. Tearing is not announced by the joint: FixedUpdate
 * notices that the joint has gone. ShowDamage, ShowBone and ShowTear only draw; they are recorded
 * by name and registered as receivers, so a replay can repeat the picture without working out any
 * damage again.
 */
#include "gameplay/doll/doll_part.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "gameplay/audio/random_audio.h"
#include "gameplay/doll/doll.h"
#include "gameplay/effects/effect.h"
#include "gameplay/forces/dont_go_through_things.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

using engine::Tweens;

constexpr std::string_view kFigureTag = "Player";
constexpr float kDamagePerSpeed = 1.5f;
// A joint that the template lets break at 1000 breaks at 850.
constexpr float kJointWeakening = 0.85f;
// A body hit sounds only above this volume, which takes roughly a sixth of the damage that breaks
// a bone.
constexpr float kQuietestHit = 0.1f;
// The volumes of the two sounds of a hit, per unit of its damage over the damage that breaks a bone.
constexpr float kBodyHitVolume = 0.6f;
constexpr float kBoneBreakVolume = 0.4f;
constexpr float kScorePerBlood = 10000;  ///< Of a hit, for each unit of the part's damage multiplier, plus one.

}  // namespace

void DollPart::Describe(engine::Fields& fields) {
  fields.Add("desc", _desc);
  fields.Add("damageMultiplier", _damageMultiplier);
  fields.Add("bone", _bone);
  fields.Add("bodyHit", _bodyHit);
  fields.Add("boneBreak", _boneBreak);
  // These names are the ones passed to RecordEvent below, so the two must change together.
  fields.AddReceiver("ShowDamage", this, &DollPart::ShowDamage);
  fields.AddReceiver("ShowBone", this, &DollPart::ShowBone);
  fields.AddReceiver("ShowTear", this, &DollPart::ShowTear);
}

void DollPart::Awake() {
  GroundDedector::Awake();
  _spriteRenderer = &RequireComponent<engine::Renderer>();
  _color = _spriteRenderer->GetColor();
  // Without a bone the joint is never looked up, so such a part also ignores all the spring
  // setters.
  if (!_bone) return;
  _bone->SetEnabled(false);
  _boneColor = _bone->GetColor();

  _joint = GetComponent<engine::HingeJoint>();
  if (!_joint) return;
  // Kept for ClearSpring, since the setters overwrite the joint's own values.
  _useSpring = _joint->UseSpring();
  _spring = _joint->Spring();
  _joint->SetBreakForce(_joint->BreakForce() * kJointWeakening);
  _joint->SetBreakTorque(_joint->BreakTorque() * kJointWeakening);
}

void DollPart::Start() {
  if (!_joint || !_doll || !_doll->TearBloodTemplate) return;
  // The two spouts face opposite ways: for an arm at 30 degrees this one points to 210, and the
  // parent's to 390, which is 30 again.
  const float away = GetNode().Angle() + (_desc == "Leg" ? 0.f : 180.f);
  _tearBlood = AddSpout("tear blood", GetNode(), away);
  // Sits at this part's end of the joint but moves with the body it was joined to.
  _parentTearBlood = AddSpout(Name() + " tear blood", _joint->ConnectedBody()->GetNode(), away + 180);
}

void DollPart::FixedUpdate() {
  // A spout proves that Start found a joint and a doll, so an empty joint now means that it broke.
  // The spout has to be tested before the doll is used.
  if (_teared || _joint || !_tearBlood || !_doll->IsSimulating()) return;
  // From here on the tear cannot be reported twice, and Damage ignores the part.
  _teared = true;
  if (auto* guard = GetComponent<DontGoThroughThings>()) guard->SetEnabled(false);
  ShowTear();
  Tear.Raise(*this);
  replay::RecordEvent(*this, "ShowTear");
}

void DollPart::OnCollisionEnter(const engine::Collision& hit) {
  // Contact with anything tagged as a figure does no damage and does not reach the ground
  // detection either.
  if (hit.collider.GetNode().Tag() == kFigureTag) return;
  GroundDedector::OnCollisionEnter(hit);
  std::vector<glm::vec3> positions;
  for (const engine::ContactPoint& contact : hit.contacts) positions.emplace_back(contact.point, 0);
  // The fraction is dropped: a speed of 7 gives 10.5, which counts as 10.
  Damage(int(glm::length(hit.relativeVelocity) * kDamagePerSpeed), std::move(positions), 1);
}

void DollPart::Init(Doll& doll) {
  _doll = &doll;
  GetNode().SetParent(&doll.GetNode());
}

void DollPart::Damage(int damage, std::vector<glm::vec3> positions, float bloodAmount) {
  if (!_doll || _teared) return;
  // With a breaking damage of 50, a hit of 40 has severity 0.8 and a body sound of 0.48. One of
  // 100 has severity 2, so the sounds get 1.2 and 0.8.
  const float severity = float(damage) / float(_doll->DamageToBrake);
  if (_bodyHit && severity * kBodyHitVolume > kQuietestHit) _bodyHit->Play(severity * kBodyHitVolume);
  if (damage > _doll->DamageToBrake) {
    if (_boneBreak) _boneBreak->Play(severity * kBoneBreakVolume);
    ShowBone();
    replay::RecordEvent(*this, "ShowBone");
  }
  // Checked after the sounds, so a hit too weak to flash or score can still be heard.
  if (damage < _doll->MinDamage) return;

  Flash();
  // Bones break by the raw damage but bleeding goes by this score. With a limit of 50 and a
  // multiplier of 2, a hit of 30 scores 60 and bleeds, yet breaks nothing.
  const int score = engine::RoundToInt(_damageMultiplier * float(damage));
  const Effect blood{_doll->BloodStrenght * bloodAmount * float(score) * (_damageMultiplier + 1) / kScorePerBlood,
                     std::move(positions)};
  const bool bleeds = score > _doll->DamageToBrake && blood.Show(_doll->BloodParticlesName);
  // The flash is recorded for every hit that gets this far, the blood only if it was really shown.
  replay::RecordEvent(*this, "ShowDamage", bleeds ? blood.ToString() : "");
  Hit.Raise(*this, score);
}

void DollPart::ShowDamage(std::string_view parameters) {
  Flash();
  Effect::Show(_doll->BloodParticlesName, parameters);
}

void DollPart::ShowBone() {
  if (!_bone) return;
  _bone->SetEnabled(true);
  _bone->SetColor(_boneColor.WithAlpha(0));
  // An earlier blink would otherwise go on changing the colour and hide the bone at its own end,
  // in the middle of this one.
  Tweens::Kill(_bone);
  // Two passes of half the time each: with a blink time of 0.4 the bone fades in for 0.2 seconds
  // and out for 0.2.
  engine::TweenColor(*_bone, _boneColor, _doll->HitBlinkTime / 2)
      .Looped(2, engine::Loop::PingPong)
      .OnComplete([bone = _bone] { bone->SetEnabled(false); });
  if (Name() == "head") _doll->StopScream();
}

void DollPart::ShowTear() {
  Effect{_doll->BloodStrenght / 2, {GetNode().Position()}}.Show(_doll->BloodParticlesName);
  for (engine::ParticleSystem* spout : {_tearBlood, _parentTearBlood}) {
    if (spout) spout->Play();
  }
}

void DollPart::ClearColorAndBoneVisibility() {
  Tweens::Kill(_spriteRenderer);
  _spriteRenderer->SetColor(_color);
  if (!_bone) return;
  Tweens::Kill(_bone);
  // A killed blink does not get to hide the bone, so it is done here.
  _bone->SetEnabled(false);
}

void DollPart::SetSpring(float springForce, float damper) {
  if (_joint) SetSpring({springForce, damper, _joint->Angle()});
}

void DollPart::SetSpring(const engine::JointSpring& spring) {
  // A running cycle would replace this spring at its next step.
  StopAllRoutines();
  ApplySpring(true, spring);
}

void DollPart::SetSpring(std::vector<engine::JointSpring> springs, std::vector<float> durations) {
  if (!_joint) return;
  if (springs.size() != durations.size()) return engine::LogWarning("Springs count not equals durations count!");
  // Empty lists must not reach CycleSprings, which reads the first entry and divides by the count.
  if (!springs.empty()) StartRoutine(CycleSprings(std::move(springs), std::move(durations)));
}

void DollPart::ClearSpring() {
  StopAllRoutines();
  ApplySpring(_useSpring, _spring);
}

void DollPart::Flash() {
  _spriteRenderer->SetColor(_doll->DamageColor);
  Tweens::Kill(_spriteRenderer);
  // Holds the damage colour for the blink time, then fades. The goal is the colour stored in
  // Awake, not the present one, so hits in quick succession leave no tint behind.
  engine::TweenColor(*_spriteRenderer, _color, _doll->HitFadeTime)
      .Delayed(_doll->HitBlinkTime)
      .Eased(engine::Ease::OutExpo);
}

engine::ParticleSystem* DollPart::AddSpout(const std::string& name, engine::Node& parent, float degrees) const {
  engine::Node& spout = _doll->TearBloodTemplate.Instantiate(&parent);
  spout.SetName(name);
  // Set after parenting and in the world, so both spouts start at this part whichever node carries
  // them.
  spout.SetPosition(GetNode().Position2());
  spout.SetAngle(degrees);
  return &spout.RequireComponent<engine::ParticleSystem>();
}

void DollPart::ApplySpring(bool use, const engine::JointSpring& spring) {
  if (!_joint) return;
  _joint->SetUseSpring(use);
  _joint->SetSpring(spring);
}

// Takes the lists by value because the routine outlives the call that started it.
engine::Routine DollPart::CycleSprings(std::vector<engine::JointSpring> springs, std::vector<float> durations) {
  // The joint is tested again after each wait, so the cycle ends once the joint breaks. Three
  // springs go 0, 1, 2, 0.
  for (size_t i = 0; _joint; i = (i + 1) % springs.size()) {
    ApplySpring(true, springs[i]);
    co_await engine::Seconds(durations[i]);
  }
}

}  // namespace gameplay
