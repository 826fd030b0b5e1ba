#include "gameplay/effects/fire_works.h"

#include "data/registry/app.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "gameplay/effects/particles_manager.h"

namespace gameplay {
namespace {

constexpr glm::vec2 kBurstReach{10, 7};  ///< How far from the middle of the view a rocket may burst, either way.
constexpr float kBurstDepth = 20;        ///< Behind the world.
constexpr float kWeakest = 0.5f;         ///< The strongest is 1.
constexpr float kBurstVariation = 0.25f;
constexpr int kMostBursts = 3;
constexpr float kShortestPause = 0.5f;  ///< Seconds of game time.
constexpr float kLongestPause = 1.5f;
constexpr float kDeeperPerStrength = 0.75f;  ///< Pitch lost for each unit of strength over the weakest.

}  // namespace

engine::Routine FireWorks::Fire() {
  engine::RandomStream& random = engine::Random();
  const engine::Ref<ParticleElement> emitter = ParticlesManager::Get("FireWorks");
  while (emitter) {
    const float side = random.Range(-1, 1);
    const glm::vec3 position =
        engine::Camera::Main()->GetNode().Position() +
        glm::vec3(side * kBurstReach.x, random.Range(-kBurstReach.y, kBurstReach.y), kBurstDepth);
    const float strength = random.Range(kWeakest, 1);
    if (data::App::UserData().Sound.Value()) Bang(side, strength);
    for (int bursts = random.Integer(1, kMostBursts + 1); bursts > 0; --bursts) {
      emitter->Emit(position, 0, strength + random.Range(-kBurstVariation, kBurstVariation));
    }
    co_await engine::Seconds(random.Range(kShortestPause, kLongestPause));
  }
}

void FireWorks::Bang(float pan, float strength) const {
  auto& audio = RequireComponent<engine::AudioSource>();
  audio.SetPan(pan);
  audio.SetPitch(1 - (strength - kWeakest) * kDeeperPerStrength);  // The larger, the deeper.
  audio.PlayOneShot(_sound, strength);
}

}  // namespace gameplay
