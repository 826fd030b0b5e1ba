#pragma once

#include "engine/animation/tween.h"

namespace engine {

/// A tremor that fades out: each vibration goes to about the opposite side of the last, and less far.
struct Shake {
  float seconds = 1;
  float strength = 1;  ///< The length of the first offset.
  int vibrations = 10;
  float randomness = 90;  ///< Degrees by which a vibration may miss the opposite side.
};

/// Hands `set` the offset from the place of rest, which is zero at both ends.
Tween& TweenShake(const Object* target, const Shake& shake, std::function<void(glm::vec2)> set);

}  // namespace engine
