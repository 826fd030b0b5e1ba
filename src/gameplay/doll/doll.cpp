/*
 * Takes the figure through a ride: Awake gathers and freezes the parts, StartSimulate lets them
 * go, and each physics step then checks for rest, scores the flight, adds up distance and picks a
 * behaviour. Hits and tears come in as events from the parts, are tallied in _injuries and turn
 * into score, slow motion and cries. That tally in turn decides which behaviour is possible and
 * whether flips count. The parts named "spine1" and "head" must exist, as later steps use them
 * without a check.
 */
#include "gameplay/doll/doll.h"

#include <fmt/core.h>

#include "data/registry/app.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "gameplay/audio/random_audio.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/doll/doll_pose.h"
#include "gameplay/score/ride_context.h"
#include "gameplay/world/ground.h"
#include "gameplay/world/vehicle_piece.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

using data::App;
using data::GoalType;
using engine::Physics;
using engine::Random;
using engine::Time;

// Also the head speed that separates Defence from Relax in ChooseBehaviour.
constexpr float kRestSpeed = 3;
constexpr float kShortestRide = 3;  ///< Seconds.
constexpr float kArrowReach = 0.1f;
constexpr float kVehicleReach = 2.4f;
constexpr float kHeadReach = 1.6f;
constexpr float kLookAhead = 0.5f;            ///< Seconds.
constexpr float kMetersPerSpeed = 1 / 250.f;  ///< In each step.
constexpr float kKilometersPerHourPerSpeed = 2;
constexpr glm::vec2 kEjectForce{10000, 50000};
constexpr float kPushVariation = 0.1f;  ///< Each launch is up to this share stronger or weaker.
// Slow motion holds for a moment, and then eases back to full speed.
constexpr float kSlowMoHold = 0.2f;    ///< Seconds of game time.
constexpr float kSlowMoRecovery = 1;   ///< Seconds of game time.
constexpr int kOuchOneIn = 2;          ///< A hard hit to the head or the trunk cries out one time in this many.
constexpr float kOuchLoudFrom = 1.5f;  ///< Hits this many times the least damage cry out at full volume.
// Each part that comes off scores more than the last: its damage multiplier times this step times its number,
// counting from a head start.
constexpr int kTearScoreStep = 75;
constexpr int kTearHeadStart = 4;

/// "air", "air x2", "air x3"...
std::string Numbered(std::string_view caption, int count) {
  return count == 1 ? std::string(caption) : fmt::format("{} x{}", caption, count);
}

}  // namespace

void Doll::Describe(engine::Fields& fields) {
  BaseShopElement::Describe(fields);
  fields.Add("arrowStart", ArrowStart);
  fields.Add("arrowEnd", ArrowEnd);
  fields.Add("minForce", MinForce);
  fields.Add("maxForce", MaxForce);
  fields.Add("forceMode", forceMode);
  fields.Add("holders", Holders);
  fields.Add("holdersBreakForce", HoldersBreakForce);
  fields.Add("minDamage", MinDamage);
  fields.Add("damageToBrake", DamageToBrake);
  fields.Add("damageColor", DamageColor);
  fields.Add("hitBlinkTime", HitBlinkTime);
  fields.Add("hitFadeTime", HitFadeTime);
  fields.Add("bloodParticlesName", BloodParticlesName);
  fields.Add("bloodStrenght", BloodStrenght);
  fields.Add("tearBloodTemplate", TearBloodTemplate);
  fields.Add("screamSound", ScreamSound);
  fields.Add("screamSoundMinPitch", ScreamSoundMinPitch);
  fields.Add("screamSoundMaxPitch", ScreamSoundMaxPitch);
  fields.Add("ouchSound", OuchSound);
  fields.Add("bonesToSlowmo", BonesToSlowmo);
  fields.Add("airScore", AirScore);
  fields.Add("flipScore", FlipScore);
  fields.Add("isUseBehaviour", IsUseBehaviour);
  fields.Add("isUseSlowMo", IsUseSlowMo);
  fields.AddReceiver("Scream", this, &Doll::Scream);
  fields.AddReceiver("SlowMo", this, &Doll::SlowMo);
}

void Doll::Awake() {
  _name = GetNode().BaseName();
  CollectParts(GetNode());
  for (DollPart* part : _parts) {
    part->Init(*this);
    part->Hit.Subscribe(this, &Doll::PartOnHit);
    part->Tear.Subscribe(this, &Doll::PartOnTear);
    part->GetBody().SetKinematic(true);
  }
  // Part searches _parts, so the collecting has to be done by now.
  _spine1 = Part("spine1");
  _head = Part("head");
}

void Doll::FixedUpdate() {
  if (!_isSimulating || _parts.empty()) return;
  DetectRest();
  // This refreshes the grounded state that ChooseBehaviour reads further down, so it comes first.
  // Its own test for Fly still sees the choice of the step before.
  ScoreFlight();
  _totalMeters += _spine1->GetBody().Speed() * kMetersPerSpeed;

  const bool isNearVehicle = !_leftVehicle && IsNearVehicle();
  // Losing every grip is not enough: a rider who is still within reach of the vehicle has not left
  // it.
  if (!_leftVehicle && !isNearVehicle && !IsHoldVehicle()) LeaveVehicle();
  if (IsUseBehaviour) SetBehaviour(ChooseBehaviour(isNearVehicle));
  if (RideContext::Current() && !App::CustomLevel()) NoteTopSpeed();
}

void Doll::Update() {
  // Applied every frame so that a scream deepens with slow motion: a pitch of 1 drops to 0.2 at
  // that time scale.
  if (ScreamSound) ScreamSound->SetPitch(Time::Scale() * _screamPitch);
}

void Doll::SetPose(const DollPose& pose) { pose.Set(*this); }

void Doll::StartSimulate(float amount) {
  _isSimulating = true;
  // The grips are taken while the parts are still frozen in their pose. The push comes after they
  // are freed, since a kinematic body does not respond to forces.
  _grip.Take(Holders, float(HoldersBreakForce));
  for (DollPart* part : _parts) part->GetBody().SetKinematic(false);
  if (ArrowEnd && ArrowEnd->IsActiveSelf()) PushAlongArrow(amount);
  _timeStart = Time::Now();
  _flight.Begin();
}

void Doll::Eject() {
  if (_leftVehicle) return;
  LeaveVehicle();
  // The joints go before the push, so that none of them passes it on to the vehicle.
  _grip.Release();
  _spine1->GetBody().AddForce(kEjectForce);
}

void Doll::SlowMo() {
  if (!IsUseSlowMo) return;
  // Recorded before the player's setting is read, so the event is there even if this ride shows no
  // slow motion.
  replay::RecordEvent(*this, "SlowMo");
  // A frame that pauses the game still has its game time; neither a hit in it nor the tween may undo that pause.
  if (!App::UserData().SlowMo.Value() || TimeScale() == 0) return;
  // A further hit during the recovery drops the old tween and starts again with the full hold.
  engine::Tweens::Kill(this);
  SetTimeScale(kSlowMoTimeScale);
  const auto recover = [this](float scale) {
    if (TimeScale() > 0) SetTimeScale(scale);
  };
  engine::TweenValue(this, kSlowMoTimeScale, 1, kSlowMoRecovery, recover)
      .Delayed(kSlowMoHold)
      .Eased(engine::Ease::OutExpo);
}

void Doll::Scream(float pitch) {
  if (IsScreaming()) return;
  _screamPitch = pitch;
  if (ScreamSound && App::UserData().Sound.Value()) ScreamSound->Play();
  replay::RecordEvent(*this, "Scream", pitch);
}

void Doll::StopScream() {
  if (IsScreaming()) ScreamSound->Stop();
}

void Doll::SetBehaviour(DollBehaviourType behaviour) {
  // With IsUseBehaviour off the value stays at Relax, which also silences CryOut and the screams
  // in ScoreFlight.
  if (IsUseBehaviour) _behaviour = behaviour;
}

void Doll::ClearPartsColor() {
  for (DollPart* part : _parts) part->ClearColorAndBoneVisibility();
}

float Doll::TimeScale() const { return Time::Scale(); }

void Doll::SetTimeScale(float scale) { Time::SetScale(scale); }

DollPart* Doll::Part(std::string_view name) const {
  const auto part = std::ranges::find(_parts, name, [](const DollPart* each) { return each->Name(); });
  return part == _parts.end() ? nullptr : part->Get();
}

engine::Node& Doll::TransformToFollow() const { return _spine1->GetNode(); }

int Doll::Speed() const { return engine::RoundToInt(_spine1->GetBody().Speed() * kKilometersPerHourPerSpeed); }

// Descends only through nodes that are parts themselves, so a part below a plain node is not
// found. A parent is listed before its children.
void Doll::CollectParts(const engine::Node& parent) {
  for (const engine::Node* child : parent.Children()) {
    if (auto* part = child->GetComponent<DollPart>()) {
      _parts.emplace_back(part);
      CollectParts(*child);
    }
  }
}

void Doll::PushAlongArrow(float amount) {
  const glm::vec2 tip = ArrowEnd->Position2();
  const std::vector<engine::Collider*> touched = Physics::OverlapCircle(tip, kArrowReach);
  if (touched.empty()) return;
  const float strength = engine::Lerp(float(MinForce), float(MaxForce), engine::Clamp01(amount));
  // The push is split evenly among the colliders at the tip. With forces of 50 to 600, an amount
  // of 0.5 gives 325, or 162.5 for each of two colliders, before the variation and the arrow's
  // length.
  const float share = Random().Range(1 - kPushVariation, 1 + kPushVariation) * strength / float(touched.size());
  for (const engine::Collider* collider : touched) {
    if (const auto* part = collider->Find<DollPart>()) {
      part->GetBody().AddForceAtPosition(share * (tip - ArrowStart->Position2()), tip, forceMode);
    }
  }
  ArrowEnd->SetActive(false);
}

void Doll::DetectRest() {
  const bool isResting = _spine1->GetBody().Speed() < kRestSpeed && Time::Now() - _timeStart > kShortestRide;
  // Events are raised only when the state changes. As _sleep starts out false, the first one is
  // MoveEnd, and MoveStart follows if the figure gets going again.
  if (std::exchange(_sleep, isResting) != isResting) (isResting ? MoveEnd : MoveStart).Raise();
}

void Doll::ScoreFlight() {
  if (const int interval = _flight.StepAir(_spine1->CheckForGrounded())) {
    // Longer flights pay progressively: with an AirScore of 100 the first three half seconds bring
    // 100, 200 and 300.
    AddScore(AirScore * interval, ScoreType::Air, Numbered("air", interval));
    if (interval == Random().Integer(2, 4) && _behaviour == DollBehaviourType::Fly) {
      Scream(Random().Range(ScreamSoundMinPitch, ScreamSoundMaxPitch));
    }
  }
  if (!IsGrounded()) AdvanceGoal(GoalType::Air, Time::kFixedDeltaTime);

  if (const int flip = _flight.StepSpin(_spine1->GetBody().AngularVelocity(), /*counts=*/_injuries.IsTrunkWhole())) {
    AddScore(FlipScore * flip, ScoreType::Flip, Numbered("flip", flip));
    AdvanceGoal(GoalType::Flips);
  }
}

bool Doll::IsNearVehicle() const {
  return Physics::FindInCircle(_spine1->GetBody().Position(), kVehicleReach, [](const engine::Collider& collider) {
    const engine::Node* parent = collider.GetNode().Parent();
    return collider.Find<VehiclePiece>() || (parent && parent->GetComponent<VehiclePiece>());
  });
}

// Both callers test _leftVehicle first, so BreakHolders is raised at most once.
void Doll::LeaveVehicle() {
  _leftVehicle = true;
  BreakHolders.Raise();
}

DollBehaviourType Doll::ChooseBehaviour(bool isNearVehicle) const {
  if (!IsAlive() || !_injuries.IsHeadOn()) return DollBehaviourType::Relax;
  // A rider who has held on and lost every grip no longer counts as on the vehicle, even right
  // beside it.
  if (isNearVehicle && (IsHoldVehicle() || !_grip.HasEverHeld())) return DollBehaviourType::OnVehicle;

  // Looks where the head will be in half a second, 5 units on at a speed of 10, so that Fly ends
  // before the landing.
  const glm::vec2 ahead = _head->GetBody().Position() + _spine1->GetBody().Velocity() * kLookAhead;
  const auto isGround = [](const engine::Collider& collider) { return collider.Find<Ground>() != nullptr; };
  if (!IsGrounded() && !Physics::FindInCircle(ahead, kHeadReach, isGround)) {
    return DollBehaviourType::Fly;
  }
  return _head->GetBody().Speed() > kRestSpeed ? DollBehaviourType::Defence : DollBehaviourType::Relax;
}

void Doll::NoteTopSpeed() const {
  data::PlayerData& player = App::UserData();
  const int speed = Speed();
  if (speed > player.GetStatistics(data::StatisticsName::MaxSpeed)) {
    player.SetStatistics(data::StatisticsName::MaxSpeed, speed);
  }
  // This goal keeps the best speed reached and does not add speeds up.
  if (GoalOfType(GoalType::Velocity)) player.GoalValue.Set(std::max(player.GoalValue.Value(), float(speed)));
}

void Doll::PartOnHit(DollPart& part, int damageScore) {
  if (!_isSimulating) return;
  AddScore(damageScore, ScoreType::Regular);
  // The thresholds apply to damage without the part's multiplier: a score of 300 at a multiplier
  // of 3 is 100, which does not yet exceed a DamageToBrake of 100.
  const float damage = float(damageScore) / part.DamageMultiplier();
  if (damage > float(DamageToBrake) && !IsTeared(part.Name())) BreakBone(part, damageScore);
  // Comes after the break, so a hit that breaks the head raises no cry: IsAlive is already false.
  CryOut(part, damage);
  PartHit.Raise(part, damageScore);
}

void Doll::BreakBone(const DollPart& part, int damageScore) {
  if (_injuries.IsHeadOn() && std::ranges::count(BonesToSlowmo, part.Desc()) > 0) SlowMo();
  const data::Goal* goal = GoalOfType(GoalType::Bones);
  if (goal && (goal->Additional.empty() || goal->Additional == part.Desc())) AdvanceGoal(GoalType::Bones);

  const int breaks = _injuries.BreakBone(part.Name());
  if (&part == _head) _grip.Release();
  // The count includes this break, so a hit of 120 adds 240 the first time and 360 the second, on
  // top of the 120 from PartOnHit.
  AddScore(engine::TruncateToInt(double(damageScore) * (breaks + 1)), ScoreType::BoneBreak);
}

void Doll::CryOut(const DollPart& part, float damage) {
  if (IsScreaming() || !IsAlive() || damage <= float(MinDamage) || _behaviour == DollBehaviourType::Relax) return;
  if (Random().Integer(0, kOuchOneIn) == 1 && (part.Desc() == "Head" || part.Desc() == "Spine") && OuchSound) {
    // With a MinDamage of 20, damage of 24 plays at 0.8 and anything from 30 up at full volume.
    OuchSound->Play(engine::Clamp01(damage / (float(MinDamage) * kOuchLoudFrom)));
  }
}

void Doll::PartOnTear(DollPart& part) {
  // The first part gets number 5, which is 375 points at a multiplier of 1; the second gets 450.
  const int number = _injuries.Tear(part.Name()) + kTearHeadStart;
  AddScore(int(part.DamageMultiplier() * kTearScoreStep * float(number)), ScoreType::Dismembered);
}

bool Doll::IsScreaming() const { return ScreamSound && ScreamSound->IsPlaying(); }

}  // namespace gameplay
