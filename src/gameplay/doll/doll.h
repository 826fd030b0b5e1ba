#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/registry/base_shop_element.h"
#include "engine/assets/template.h"
#include "gameplay/doll/doll_flight.h"
#include "gameplay/doll/doll_grip.h"
#include "gameplay/doll/doll_injuries.h"

namespace engine {
class AudioSource;
}

namespace gameplay {

class DollPart;
class DollPose;
class RandomAudio;

enum class DollBehaviourType { Relax, Defence, Fly, OnVehicle };

/// The stick figure. It is frozen until launch; from then on it scores what happens to it and says when it has come
/// to rest.
class Doll : public data::BaseShopElement {
 public:
  static constexpr float kSlowMoTimeScale = 0.2f;

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  void SetPose(const DollPose& pose);
  /// Launches it with a power from 0 to 1.
  void StartSimulate(float amount);
  /// Lets go of the vehicle and jumps.
  void Eject();

  void SlowMo();
  void Scream(float pitch);
  void StopScream();
  void SetBehaviour(DollBehaviourType behaviour);
  void ClearPartsColor();

  /// The global time scale, as a property that tweens of this figure change.
  float TimeScale() const;
  void SetTimeScale(float scale);

  const std::string& Name() const { return _name; }
  /// Null if there is no such part.
  DollPart* Part(std::string_view name) const;
  const std::vector<engine::Ref<DollPart>>& Parts() const { return _parts; }
  engine::Node& TransformToFollow() const;

  bool IsSimulating() const { return _isSimulating; }
  bool IsHoldVehicle() const { return _grip.IsHolding(); }
  bool IsGrounded() const { return _flight.IsGrounded(); }
  bool IsAlive() const { return _injuries.IsAlive(); }
  DollBehaviourType Behaviour() const { return _behaviour; }

  /// How often each part's bone has broken.
  const std::map<std::string, int>& BrokenBones() const { return _injuries.BrokenBones(); }
  /// In the order in which they came off.
  const std::vector<std::string>& TearedParts() const { return _injuries.TearedParts(); }
  bool IsTeared(std::string_view part) const { return _injuries.IsTeared(part); }
  int TotalBoneBreaksCount() const { return _injuries.BoneBreaksCount(); }
  int TotalFlipCount() const { return _flight.FlipCount(); }
  float TotalAirTime() const { return _flight.AirTime(); }
  float TotalMeters() const { return _totalMeters; }
  /// The reference part's speed now, in km/h.
  int Speed() const;

  engine::Event<> MoveStart;
  engine::Event<> MoveEnd;
  /// It has left the vehicle for good.
  engine::Event<> BreakHolders;
  /// With the hit's score.
  engine::Event<DollPart&, int> PartHit;

  engine::Ref<engine::Node> ArrowStart;
  engine::Ref<engine::Node> ArrowEnd;  ///< Shown only in a pose that has a launch arrow.
  int MinForce = 50;                   ///< Per unit of the arrow's length.
  int MaxForce = 600;
  engine::ForceMode forceMode = engine::ForceMode::Force;

  std::vector<engine::Ref<engine::Node>> Holders;  ///< Grip points, each a child of a part.
  int HoldersBreakForce = 100;                     ///< The torque that breaks a grip.

  int MinDamage = 20;       ///< Lighter hits are only heard.
  int DamageToBrake = 100;  ///< Harder hits break a bone.
  engine::Color DamageColor{0.5f, 0.2f, 0.2f, 1};
  float HitBlinkTime = 0.5f;
  float HitFadeTime = 2;
  std::string BloodParticlesName = "Blood";
  float BloodStrenght = 1;
  engine::Template TearBloodTemplate;  ///< Without one, a part that comes off goes unnoticed.

  engine::Ref<engine::AudioSource> ScreamSound;
  float ScreamSoundMinPitch = 0.75f;
  float ScreamSoundMaxPitch = 1;
  engine::Ref<RandomAudio> OuchSound;

  std::vector<std::string> BonesToSlowmo = {"Head", "Spine"};
  int AirScore = 100;
  int FlipScore = 200;
  bool IsUseBehaviour = true;
  bool IsUseSlowMo = true;

 private:
  void CollectParts(const engine::Node& parent);
  void PushAlongArrow(float amount);
  void DetectRest();
  void ScoreFlight();
  bool IsNearVehicle() const;
  void LeaveVehicle();
  DollBehaviourType ChooseBehaviour(bool isNearVehicle) const;
  void NoteTopSpeed() const;
  void PartOnHit(DollPart& part, int damageScore);
  void BreakBone(const DollPart& part, int damageScore);
  void CryOut(const DollPart& part, float damage);
  void PartOnTear(DollPart& part);
  bool IsScreaming() const;

  std::string _name;
  std::vector<engine::Ref<DollPart>> _parts;
  engine::Ref<DollPart> _spine1;  ///< The reference part, whose movement is taken for the figure's.
  engine::Ref<DollPart> _head;
  DollGrip _grip;
  DollFlight _flight;
  DollInjuries _injuries;
  DollBehaviourType _behaviour = DollBehaviourType::Relax;

  float _totalMeters = 0;
  double _timeStart = 0;
  float _screamPitch = 1;  ///< Before time scaling.
  bool _isSimulating = false;
  bool _sleep = false;
  bool _leftVehicle = false;
};

}  // namespace gameplay
