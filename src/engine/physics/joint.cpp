/*
 * Keeps a solver joint in step with the scene by destroying and remaking it. Awake and Connect
 * record the rest pose in node frames, and Invalidate drops the solver joint and queues this one.
 * The world's next sync then calls Sync, which turns the rest pose into a Frame for the subclass's
 * Create. CheckLoad follows each sub-step and removes just the solver joint when overloaded;
 * FinishBreaking later destroys the component.
 */
#include "engine/physics/joint.h"

#include "engine/physics/world.h"

namespace engine {
namespace {

/// A point of a node's frame in that of its body, which is not scaled.
glm::vec2 ToBodyFrame(const Node& node, glm::vec2 point) { return Rotate(node.ToWorld().Vector(point), -node.Angle()); }

}  // namespace

void Joint::Describe(Fields& fields) {
  fields.Add("connectedBody", _connectedBody);
  fields.Add("anchor", _anchor);
  fields.Add("breakForce", _breakForce);
  fields.Add("breakTorque", _breakTorque);
}

void Joint::Awake() {
  _body = &RequireComponent<Body>();
  TakeRestPose();
}

void Joint::OnEnable() {
  for (Body* body : {_body, _connectedBody}) {
    if (body) body->_joints.push_back(this);
  }
  World().Add(*this);
  Invalidate();
}

void Joint::OnDisable() {
  Invalidate();
  for (Body* body : {_body, _connectedBody}) {
    if (body) std::erase(body->_joints, this);
  }
  World().Remove(*this);
}

void Joint::Connect(Body* body, glm::vec2 anchor) {
  const bool wasEnabled = Enabled();
  // Disabled before the change, so that OnDisable takes this joint off the old connected body's
  // list; afterwards that body could no longer be reached from here.
  SetEnabled(false);
  _connectedBody = body;
  _anchor = anchor;
  TakeRestPose();
  SetEnabled(wasEnabled);
}

float Joint::Gap() const {
  return _solverJoint ? b2Distance(_solverJoint->GetAnchorA(), _solverJoint->GetAnchorB()) : 0;
}

void Joint::TakeRestPose() {
  // Kept as a flag, so that a connected body that is null later leaves Sync without a joint
  // instead of tying this one to the world.
  _isTiedToWorld = !_connectedBody;
  if (_isTiedToWorld) return;
  const Node& other = _connectedBody->GetNode();
  _connectedAnchor = other.ToWorld().Inverse().Point(GetNode().ToWorld().Point(_anchor));
  _restAngle = GetNode().Angle() - other.Angle();
}

void Joint::Invalidate() {
  if (_solverJoint) World().Solver().DestroyJoint(std::exchange(_solverJoint, nullptr));
  // The flag lets a joint into the stale list once, however often it is invalidated before Sync
  // clears it.
  if (!std::exchange(_isStale, true)) World().MarkStale(*this);
}

void Joint::Sync() {
  _isStale = false;
  if (!IsActiveAndEnabled() || _brokenBy || !_body || !_body->_solverBody) return;
  Frame frame{.bodyB = _body->_solverBody, .anchorB = ToBodyFrame(GetNode(), _anchor)};
  if (_isTiedToWorld) {
    frame.bodyA = &World().Ground();
    // The ground sits unturned at the origin, so its frame is the world's, and the joint starts
    // with no gap.
    frame.anchorA = FromSolver(frame.bodyB->GetWorldPoint(ToSolver(frame.anchorB)));
    frame.restAngle = frame.bodyB->GetAngle();
  } else if (_connectedBody && _connectedBody->_solverBody && _connectedBody != _body) {
    frame.bodyA = _connectedBody->_solverBody;
    frame.anchorA = ToBodyFrame(_connectedBody->GetNode(), _connectedAnchor);
    const float angle = frame.bodyB->GetAngle() - frame.bodyA->GetAngle();
    // Picks the turn of the rest angle nearest the present one: at 350 degrees with a rest angle
    // of -5, the result is 355, and the joint does not unwind a whole turn.
    frame.restAngle = angle + Radians(DeltaAngle(Degrees(angle), _restAngle));
  } else {
    return;
  }
  const bool canMove = frame.bodyA->GetType() == b2_dynamicBody || frame.bodyB->GetType() == b2_dynamicBody;
  if (canMove && IsUsablePoint(frame.anchorA) && IsUsablePoint(frame.anchorB) && IsUsable(frame.restAngle)) {
    _solverJoint = Create(frame);
  }
}

void Joint::CheckLoad(float subStep) {
  if (!_solverJoint) return;
  const float force = _solverJoint->GetReactionForce(1 / subStep).Length();
  if (force > _breakForce || std::abs(_solverJoint->GetReactionTorque(1 / subStep)) > _breakTorque) {
    // Holds the force even if the torque was what broke it. Once set, even to 0, it keeps Sync
    // from making the joint again.
    _brokenBy = force;
    World().Solver().DestroyJoint(std::exchange(_solverJoint, nullptr));
  }
}

void Joint::FinishBreaking() {
  // The force and the node are fetched before DestroyNow, after which this joint's members must
  // not be read.
  const float force = *_brokenBy;
  const Node& node = GetNode();
  DestroyNow();
  for (size_t i = 0; i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    if (component.IsActiveAndEnabled()) component.Call(&Component::OnJointBreak, force);
  }
}

b2Joint* FixedJoint::Create(const Frame& frame) {
  const auto definition = frame.Define<b2WeldJointDef>();
  return World().Solver().CreateJoint(&definition);
}

}  // namespace engine
