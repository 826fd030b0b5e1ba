#pragma once

#include <functional>

#include "engine/assets/shape.h"

class b2Shape;

namespace engine {

/// A circle stays round under any scale: it takes the larger of the two.
float ScaledRadius(const Shape& shape, const Transform& transform);

/// Hands over the pieces that the solver needs for a placed shape, leaving out those too small or too large for it.
void ForEachSolverShape(const Shape& shape, const Transform& transform, bool mayBeHollow,
                        const std::function<void(const b2Shape&)>& take);

}  // namespace engine
