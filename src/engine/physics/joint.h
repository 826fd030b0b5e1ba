#pragma once

#include <limits>

#include "engine/physics/body.h"

class b2Joint;

namespace engine {

/// Ties the body of its node to another body, or to the world. The two do not collide with each other. The joint keeps
/// the anchor and the relative angle that they had when it woke or was connected, whatever pose they are given later.
///
/// Under too great a force or torque it is destroyed, and the components of its node get `OnJointBreak`.
class Joint : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Null for the world.
  Body* ConnectedBody() const { return _connectedBody; }
  /// Ties the two together as they stand now, at a point of this node's own frame.
  void Connect(Body* body, glm::vec2 anchor = {});

  float BreakForce() const { return _breakForce; }
  void SetBreakForce(float force) { _breakForce = force; }
  float BreakTorque() const { return _breakTorque; }
  void SetBreakTorque(float torque) { _breakTorque = torque; }
  /// How far apart the solver has left the two anchors.
  float Gap() const;

 protected:
  /// What a solver joint is made from: A is the connected body and B the joint's own.
  struct Frame {
    b2Body* bodyA;
    b2Body* bodyB;
    glm::vec2 anchorA;
    glm::vec2 anchorB;
    float restAngle;  ///< Of B against A, in radians, within half a turn of their present one.

    /// The solver's definition of a joint of that type that ties the two at their anchors and rest angle.
    template <class Definition>
    Definition Define() const {
      Definition definition;
      definition.bodyA = bodyA;
      definition.bodyB = bodyB;
      definition.localAnchorA = {anchorA.x, anchorA.y};
      definition.localAnchorB = {anchorB.x, anchorB.y};
      definition.referenceAngle = restAngle;
      return definition;
    }
  };

  virtual b2Joint* Create(const Frame& frame) = 0;
  virtual void BeforeSubStep() {}
  /// Null while neither body can be moved by forces.
  b2Joint* SolverJoint() const { return _solverJoint; }

 private:
  friend class Body;
  friend class PhysicsWorld;

  void TakeRestPose();
  /// Has the solver's joint made anew before the next step.
  void Invalidate();
  void Sync();
  void CheckLoad(float subStep);
  void FinishBreaking();

  Ref<Body> _connectedBody;
  glm::vec2 _anchor{0};  ///< In the node's own frame.
  float _breakForce = std::numeric_limits<float>::infinity();
  float _breakTorque = std::numeric_limits<float>::infinity();

  Ref<Body> _body;
  bool _isTiedToWorld = true;
  glm::vec2 _connectedAnchor{0};  ///< In the frame of the connected body's node.
  float _restAngle = 0;
  b2Joint* _solverJoint = nullptr;
  std::optional<float> _brokenBy;
  bool _isStale = false;
};

/// Lets the two bodies neither move nor turn against each other.
class FixedJoint : public Joint {
 private:
  b2Joint* Create(const Frame& frame) override;
};

}  // namespace engine
