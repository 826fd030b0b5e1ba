/*
 * Moves a piece of ground to and fro along a straight stroke. Start fixes the stroke's two ends,
 * and an endless tween then calls MoveTo, which turns the offset by the piston's angle and adds it
 * to the start.
 */
#include "gameplay/hazards/piston.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"

namespace gameplay {

void Piston::Describe(engine::Fields& fields) {
  Ground::Describe(fields);
  fields.Add("time", _time);
  fields.Add("randomDelay", _randomDelay);
  fields.Add("movement", _movement);
  fields.Add("splitMovement", _splitMovement);
  fields.Add("parent", _parent);
}

void Piston::Start() {
  _body = &RequireComponent<engine::Body>();
  _startPosition = _body->Position();
  // A movement of (0, 5) then runs from -2.5 to 2.5 instead of 0 to 5.
  if (_splitMovement) _position = -_movement / 2.f;
  engine::TweenValue(this, _position, _position + _movement, _time, [this](glm::vec2 position) { MoveTo(position); })
      .Looped(engine::Tween::kForever, engine::Loop::PingPong)
      .OnPhysicsSteps()
      .Delayed(engine::Random().Range(0, _randomDelay));
}

void Piston::MoveTo(glm::vec2 position) {
  _position = position;
  // Read anew at each step, so the stroke follows a parent that moves.
  if (_parent) _startPosition = _parent->Position2();
  _body->MovePosition(_startPosition + TransformPoint(position));
}

}  // namespace gameplay
