#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;  ///< Gives a tenth of the way.

/// The "in" form of each family, in the order of `Ease`; the other two forms are mirror images of it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = int(ease) - int(Ease::InSine);
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
