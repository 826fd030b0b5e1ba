/*
 * Converts doubles to ints without overflow and inverts affine maps.
 */
#include "engine/core/math.h"

#include <climits>

namespace engine {

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

// NaN is tested first, as the clamp would pass it on to an undefined cast.
int TruncateToInt(double value) { return std::isnan(value) ? 0 : int(std::clamp<double>(value, INT_MIN, INT_MAX)); }

Transform Transform::Inverse() const {
  const float determinant = Cross(x, y);
  if (std::abs(determinant) < 1e-20f) return {glm::vec2(0), glm::vec2(0), glm::vec2(0)};
  Transform inverse{glm::vec2(y.y, -x.y) / determinant, glm::vec2(-y.x, x.x) / determinant};
  // Needs the inverse axes set above.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace engine
