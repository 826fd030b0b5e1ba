#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

class b2Body;

namespace engine {

class Joint;

/// Force and Acceleration act through the next step; Impulse and VelocityChange at once. The second of each ignores
/// mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A rigid body, made of the colliders at and below its node. It moves the node, and writing the node's placement
/// moves it. Between steps the node shows a pose interpolated from the last two.
///
/// A force or speed that is not a usable number is ignored, like one on a body that is switched off.
class Body final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnNodeChanged() override;

  float Mass() const { return _mass; }
  void SetMass(float mass);
  /// In the node's own frame. Until it is set, it is the middle of the colliders.
  void SetCenterOfMass(glm::vec2 center);
  /// A kinematic body pushes others but is moved only by code.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  /// Makes it kinematic, and stops it if it was so already.
  void Freeze();
  bool IsSleeping() const;

  /// The pose after the last step, not the interpolated one.
  glm::vec2 Position();
  float Angle();
  /// Moves it there at once, with its speed and its joints as they are.
  void SetPosition(glm::vec2 position);
  /// A kinematic body travels there during the next step, pushing what is in its way.
  void MovePosition(glm::vec2 position);
  void MoveRotation(float degrees);

  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  float Speed() const { return glm::length(Velocity()); }
  /// Radians per second, anticlockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float velocity);

  void AddForce(glm::vec2 force, ForceMode mode = ForceMode::Force);
  /// Along the body's own axes.
  void AddRelativeForce(glm::vec2 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  /// Pushes the body's nearest point away from `center`, fading to nothing at `radius`, as if from `upwards` lower.
  void AddExplosionForce(float force, glm::vec2 center, float radius, float upwards, ForceMode mode);

 private:
  friend class Collider;
  friend class ContactTracker;
  friend class Joint;
  friend class PhysicsWorld;
  friend class TriggerTracker;

  struct Pose {
    glm::vec2 position{0};
    float angle = 0;
    bool operator==(const Pose&) const = default;
  };

  /// The solver's body with all changes applied; null while this one is switched off.
  b2Body* Synced();
  Pose SolverPose() const;
  void MarkMassStale();
  void FollowNode();
  void ApplyMass();
  void BeforeStep();
  void AfterStep();
  /// Puts the node that far from the previous pose to the current one.
  void Show(float fraction);
  /// How many times half its own width a solid shape of it travels at most in `seconds` at its present speeds. Up to
  /// once, the solver still sees it overlap whatever it hits, and continuous collision need not watch it.
  float WidthsCovered(float seconds) const;
  /// How far its farthest point may travel in `seconds`.
  float Reach(float seconds) const;
  /// Half the width of its narrowest solid shape.
  float HalfWidth() const { return _halfWidth; }

  /// Of one solid shape, in the body's frame.
  struct Extent {
    float halfWidth = 0;  ///< 0 for a segment, which any move may carry through a wall.
    float radius = 0;     ///< Of its farthest point from the body's centre of mass.
  };
  void MeasureExtents();

  float _mass = 1;
  float _inertiaScale = 1;     ///< Above 1 it turns more sluggishly, which steadies chains of joints.
  float _drag = 0;             ///< Per second.
  float _angularDrag = 0.05f;  ///< Per second, as the drag is.
  float _gravityScale = 1;
  std::optional<glm::vec2> _centerOfMass;
  std::vector<Extent> _extents;
  float _halfWidth = 0;
  float _radius = 0;
  bool _isKinematic = false;
  bool _freezeRotation = false;
  bool _isBullet = false;      ///< Cannot pass through other moving bodies either.
  bool _startsAsleep = false;  ///< It stays where it is first put, at no cost, until something touches or pushes it.

  b2Body* _solverBody = nullptr;
  std::vector<Collider*> _colliders;
  std::vector<Joint*> _joints;
  Ref<Body> _bodyAbove;
  int _depth = 0;  ///< How many bodies are above it.
  Pose _previous;
  Pose _current;
  Pose _shown;
  std::optional<glm::vec2> _targetPosition;
  std::optional<float> _targetAngle;
  bool _isPoseStale = false;
  bool _isMassStale = false;
  bool _hasMovedNode = false;  ///< In the last `Show`.
  bool _isJustPlaced = false;  ///< Until its first step is over.
};

}  // namespace engine
