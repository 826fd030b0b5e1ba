/*
 * Swings a body between two mirrored angles for as long as the ride lasts. Start sets the first
 * angle and begins an endless tween, which calls TurnTo on physics steps. Without a ride Start
 * leaves at once, so _body stays null and Angle() reads 0.
 */
#include "gameplay/hazards/pendulum.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "gameplay/score/ride_context.h"

namespace gameplay {

void Pendulum::Describe(engine::Fields& fields) {
  fields.Add("time", _time);
  fields.Add("randomDelay", _randomDelay);
  fields.Add("angle", _angle);
}

void Pendulum::Start() {
  if (!RideContext::Current()) return;
  _body = &RequireComponent<engine::Body>();
  _currentAngle = _angle;
  GetNode().SetAngle(_angle);
  // With 45 and 3 it goes from 45 to -45 in 3 seconds and back in 3 more.
  engine::TweenValue(this, _angle, -_angle, _time, [this](float degrees) { TurnTo(degrees); })
      .Looped(engine::Tween::kForever, engine::Loop::PingPong)
      .Eased(engine::Ease::InOutQuad)
      .OnPhysicsSteps()
      .Delayed(engine::Random().Range(0, _randomDelay));
}

void Pendulum::TurnTo(float degrees) {
  _currentAngle = degrees;
  _body->MoveRotation(degrees);
}

}  // namespace gameplay
