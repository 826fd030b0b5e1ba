/*
 * Lays out a random zigzag of offsets that starts and ends at rest, then walks it with one tween
 * whose value grows by 1 per leg.
 */
#include "engine/animation/shake.h"

#include "engine/core/random.h"

namespace engine {

Tween& TweenShake(const Object* target, const Shake& shake, std::function<void(glm::vec2)> set) {
  std::vector<glm::vec2> path{{0, 0}};
  float degrees = Random().Range(0, 360);
  for (int left = shake.vibrations; left > 0; --left) {
    const float reach = shake.strength * float(left) / float(shake.vibrations);
    path.push_back(reach * Direction(degrees));
    degrees += 180 + Random().Range(-shake.randomness, shake.randomness);
  }
  path.emplace_back(0, 0);

  return TweenValue(target, 0.f, float(path.size() - 1), shake.seconds, [path, set](float along) {
    // With 10 vibrations `along` ends at 11; the cap keeps leg 10, so that `leg + 1` still exists.
    const size_t leg = std::min(size_t(std::max(along, 0.f)), path.size() - 2);
    set(Lerp(path[leg], path[leg + 1], along - float(leg)));
  });
}

}  // namespace engine
