/*
 * Solves the equations of motion under constant acceleration for the start of a jump, and
 * evaluates Bézier curves. A jump comes out as a gravity and an initial velocity, from which its
 * position at a later time follows. The curves are sums weighted by binomial coefficients.
 */
#include "framework/utilities/movement_extend.h"

#include "engine/core/math.h"

namespace framework::MovementExtend {
namespace {

/// One horizontal axis of a jump, which turns round at `offset` and ends at `distance`.
JumpData Swing(float distance, float offset, float time) {
  // Without a swing the axis moves at a constant speed; the division below would fail on zero.
  if (offset == 0) return {0, distance / time};
  // The times out and back relate as the square roots of their lengths. For distance 0, offset 2
  // and time 2 the turn comes at 1, which gives gravity -4 and velocity 4.
  const float timeToTurn = time / (1 + std::sqrt(std::abs((distance - offset) / offset)));
  const float gravity = -2 * offset / (timeToTurn * timeToTurn);
  return {gravity, std::copysign(std::sqrt(std::abs(2 * offset * gravity)), offset)};
}

template <class Point>
Point Bezier(float t, std::span<const Point> points) {
  const int degree = int(points.size()) - 1;
  Point sum(0);
  for (int i = 0; i <= degree; ++i) {
    // `std::pow(0, 0)` is 1, so 0 and 1 give the first and the last point. `t` is not clamped
    // here.
    sum += points[i] * float(nCi(degree, i) * std::pow(t, i) * std::pow(1 - t, degree - i));
  }
  return sum;
}

}  // namespace

JumpData CalculateJumpData(float height, float landingHeight, float time) {
  // Needs a positive height and a landing no higher than it. Height 4, landing 3 and time 3 put
  // the peak at 2 seconds, with gravity -2 and velocity 4.
  const float timeToPeak = time / (1 + std::sqrt((height - landingHeight) / height));
  const float gravity = -2 * height / (timeToPeak * timeToPeak);
  return {gravity, std::sqrt(-2 * height * gravity)};
}

JumpData3D CalculateJumpData(glm::vec3 start, glm::vec3 end, float height, float gravity, float& time) {
  const glm::vec3 distance = end - start;
  // The time up to the peak plus the time down to the end. With height 2, gravity -4 and an end
  // level with the start, that is 1 + 1. An end above the peak makes the second root NaN.
  time = std::sqrt(-2 * height / gravity) + std::sqrt(2 * (distance.y - height) / gravity);
  const float climb = (gravity >= 0 ? -1.f : 1.f) * std::sqrt(-2 * gravity * height);
  return {{0, gravity, 0}, {distance.x / time, climb, distance.z / time}};
}

JumpData3D CalculateJumpData(glm::vec3 start, glm::vec3 end, glm::vec3 offset, float time) {
  const glm::vec3 distance = end - start;
  const JumpData x = Swing(distance.x, offset.x, time);
  const JumpData z = Swing(distance.z, offset.z, time);
  const float gravity = -2 * (start.y + offset.y) / (time * time);
  // Solved from distance = climb * time + gravity * time² / 2, so the jump ends at the right
  // height whatever the gravity.
  const float climb = (distance.y - gravity * time * time / 2) / time;
  return {{x.gravity, gravity, z.gravity}, {x.initialVelocity, climb, z.initialVelocity}};
}

glm::vec3 CalculateQuadraticVelocity(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
  // The velocity is per unit of `t`, not per second.
  return 2.f * engine::Lerp(p1 - p0, p2 - p1, engine::Clamp01(t));
}

float CalculateBezier(float t, std::span<const float> points) { return Bezier(t, points); }

glm::vec3 CalculateBezier(float t, std::span<const glm::vec3> points) { return Bezier(t, points); }

double factorial(int n) {
  double product = 1;
  for (int factor = n; factor > 1; --factor) product *= factor;
  return product;
}

double nCi(int n, int i) {
  if (i < 0 || i > n) return 0;
  // Factor by factor, since the three factorials overflow long before their quotient does.
  double coefficient = 1;
  // Each step yields a whole binomial coefficient: for 5 over 2 it goes 1, 4, 10.
  for (int factor = 1; factor <= i; ++factor) coefficient = coefficient * (n - i + factor) / factor;
  return coefficient;
}

}  // namespace framework::MovementExtend
