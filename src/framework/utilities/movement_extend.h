#pragma once

#include <glm/vec3.hpp>
#include <span>

namespace framework {

struct JumpData {
  float gravity = 0;
  float initialVelocity = 0;
};

struct JumpData3D {
  glm::vec3 gravity{0};
  glm::vec3 initialVelocity{0};
};

namespace JumpDataExtend {

/// How far a jump has come from its start after `time` seconds.
template <class Jump>
auto GetPositionAtTime(const Jump& jump, float time) {
  return jump.initialVelocity * time + jump.gravity * (time * time / 2);
}

}  // namespace JumpDataExtend

namespace MovementExtend {

/// The jump that peaks at `height` and is down to `landingHeight` after `time` seconds.
JumpData CalculateJumpData(float height, float landingHeight, float time);
/// The jump from `start` to `end` that peaks `height` above the start under the given gravity, and the `time` it takes.
JumpData3D CalculateJumpData(glm::vec3 start, glm::vec3 end, float height, float gravity, float& time);
/// The jump from `start` to `end` in `time` seconds that swings out by `offset` on the way.
JumpData3D CalculateJumpData(glm::vec3 start, glm::vec3 end, glm::vec3 offset, float time);

/// The derivative of a quadratic Bézier curve; `t` is clamped to the curve.
glm::vec3 CalculateQuadraticVelocity(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);
/// The point at `t` of the Bézier curve with these control points; zero without any.
float CalculateBezier(float t, std::span<const float> points);
glm::vec3 CalculateBezier(float t, std::span<const glm::vec3> points);

double factorial(int n);
/// The binomial coefficient.
double nCi(int n, int i);

}  // namespace MovementExtend
}  // namespace framework
