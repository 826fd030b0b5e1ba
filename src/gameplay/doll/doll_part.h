#pragma once

#include <string>
#include <vector>

#include "engine/physics/hinge_joint.h"
#include "gameplay/world/body_part.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace gameplay {

class Doll;
class RandomAudio;

/// One limb or piece of the trunk: where all damage enters, and what shows it.
class DollPart final : public BodyPart {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& hit) override;

  /// Makes this a direct child of the figure's node.
  void Init(Doll& doll);
  void Damage(int damage, std::vector<glm::vec3> positions, float bloodAmount) override;

  void ShowDamage(std::string_view parameters);
  void ShowBone();
  void ShowTear();
  void ClearColorAndBoneVisibility();

  /// Holds the joint at its present angle.
  void SetSpring(float springForce, float damper);
  void SetSpring(const engine::JointSpring& spring);
  /// Goes round the springs, each for its duration, for as long as the joint lasts.
  void SetSpring(std::vector<engine::JointSpring> springs, std::vector<float> durations);
  /// Back to the template's spring.
  void ClearSpring();

  const std::string& Name() const { return GetNode().Name(); }
  /// The category: "Head", "Spine", "Arm" or "Leg".
  const std::string& Desc() const { return _desc; }
  float DamageMultiplier() const { return _damageMultiplier; }
  Doll* GetDoll() const { return _doll; }

  /// With the multiplied damage.
  engine::Event<DollPart&, int> Hit;
  engine::Event<DollPart&> Tear;

 private:
  void Flash();
  engine::ParticleSystem* AddSpout(const std::string& name, engine::Node& parent, float degrees) const;
  void ApplySpring(bool use, const engine::JointSpring& spring);
  engine::Routine CycleSprings(std::vector<engine::JointSpring> springs, std::vector<float> durations);

  std::string _desc;
  float _damageMultiplier = 1;
  engine::Ref<engine::Renderer> _bone;  ///< The picture of the broken bone. A part without one never tears.
  engine::Ref<RandomAudio> _bodyHit;
  engine::Ref<RandomAudio> _boneBreak;

  engine::Ref<Doll> _doll;
  engine::Ref<engine::Renderer> _spriteRenderer;
  engine::Color _color;
  engine::Color _boneColor;
  engine::Ref<engine::HingeJoint> _joint;
  bool _useSpring = false;
  engine::JointSpring _spring;
  engine::Ref<engine::ParticleSystem> _tearBlood;
  engine::Ref<engine::ParticleSystem> _parentTearBlood;
  bool _teared = false;
};

}  // namespace gameplay
