#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>
#include <optional>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0.f; }

/// Blends numbers, vectors or colours. `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return T(from + (to - from) * t);
}

/// The nearest integer, halves to the even neighbour. Saturates; NaN gives 0.
int RoundToInt(double value);
/// Towards zero. Saturates; NaN gives 0.
int TruncateToInt(double value);
/// The one way a number from outside (a file, the preferences, a service) becomes a float: none if it is not finite
/// or lies beyond a float's range, where it would become infinity.
inline std::optional<float> NarrowToFloat(double value) {
  const auto narrowed = float(value);
  return std::isfinite(narrowed) ? std::optional(narrowed) : std::nullopt;
}

/// The shortest signed turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }
/// The direction of a vector in degrees, anticlockwise from +x.
inline float AngleOf(glm::vec2 vector) { return Degrees(std::atan2(vector.y, vector.x)); }
/// The unit vector at that many degrees.
inline glm::vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
/// Turned a quarter anticlockwise.
inline glm::vec2 Perpendicular(glm::vec2 vector) { return {-vector.y, vector.x}; }
inline glm::vec2 Rotate(glm::vec2 vector, float degrees) {
  const glm::vec2 axis = Direction(degrees);
  return axis * vector.x + Perpendicular(axis) * vector.y;
}
inline float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
/// Zero for a vector too short to have a direction.
inline glm::vec2 Normalized(glm::vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : glm::vec2(0);
}
inline bool IsFinite(glm::vec2 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y); }

/// One step of a critically damped approach that takes about `smoothTime` seconds. `velocity` carries its state.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
  const float rate = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-rate * deltaTime);
  const T offset = current - target;
  const T drift = (velocity + offset * rate) * deltaTime;
  velocity = (velocity - drift * rate) * decay;
  return target + (offset + drift) * decay;
}

/// An upright rectangle.
struct Rect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  static Rect FromCenter(glm::vec2 center, glm::vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) / 2.f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
  }
  Rect Including(glm::vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  Rect Including(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where the two axes and the origin go.
struct Transform {
  glm::vec2 x{1, 0};
  glm::vec2 y{0, 1};
  glm::vec2 origin{0};

  /// Scales, then turns, then moves.
  static Transform From(glm::vec2 position, float degrees = 0, glm::vec2 scale = glm::vec2(1)) {
    const glm::vec2 axis = degrees == 0 ? glm::vec2(1, 0) : Direction(degrees);
    return {axis * scale.x, Perpendicular(axis) * scale.y, position};
  }

  glm::vec2 Vector(glm::vec2 vector) const { return x * vector.x + y * vector.y; }
  glm::vec2 Point(glm::vec2 point) const { return origin + Vector(point); }
  /// The upright rectangle around the mapped one. Inline: culling asks it of every renderer in every frame.
  Rect Bounds(const Rect& rect) const {
    const glm::vec2 size = rect.Size();
    return Rect::FromCenter(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }
  /// A map that collapses the plane has no inverse; it gives the map onto the origin.
  Transform Inverse() const;
  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
  bool operator==(const Transform&) const = default;
};

}  // namespace engine
