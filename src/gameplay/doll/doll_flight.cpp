/*
 * Turns one sample of ground contact and spin per step into numbered half seconds and flips,
 * reporting a number only in the step that completes it.
 */
#include "gameplay/doll/doll_flight.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace gameplay {
namespace {

using engine::Time;

constexpr double kAirInterval = 0.5;
constexpr float kRotationPerFlip = 360;  ///< At 50 steps a second this is 7.2 radians: a turn and a little.

}  // namespace

void DollFlight::Begin() { _startAirTime = Time::Now(); }

int DollFlight::StepAir(bool isGrounded) {
  const bool wasGrounded = std::exchange(_isGrounded, isGrounded);
  if (isGrounded) return 0;
  if (wasGrounded) {
    _startAirTime = Time::Now();
    _airCount = 0;
  }
  _airTime += Time::kFixedDeltaTime;
  if (Time::Now() - _startAirTime <= kAirInterval) return 0;
  _startAirTime = Time::Now();
  return ++_airCount;
}

int DollFlight::StepSpin(float angularVelocity, bool counts) {
  _rotation += angularVelocity;
  // Turning back reduces the sum, and spin still adds up while flips do not count.
  if (!counts || std::abs(_rotation) <= kRotationPerFlip) return 0;
  _rotation = 0;
  return ++_flipCount;
}

}  // namespace gameplay
