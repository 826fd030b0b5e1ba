#include "gameplay/effects/fire_works.h"

#include "data/registry/app.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "gameplay/effects/particles_manager.h"

namespace gameplay {

engine::Routine FireWorks::Fire() {
  engine::RandomStream& random = engine::Random();
  const engine::Ref<ParticleElement> emitter = ParticlesManager::Get("FireWorks");
  while (emitter) {
    const float side = random.Range(-1, 1);
    const glm::vec3 position =
        engine::Camera::Main()->GetNode().Position() + glm::vec3(side * 10, random.Range(-7, 7), 20);
    const float strength = random.Range(0.5f, 1);
    if (data::App::UserData().Sound.Value()) Bang(side, strength);
    for (int bursts = random.Integer(1, 4); bursts > 0; --bursts) {
      emitter->Emit(position, 0, strength + random.Range(-0.25f, 0.25f));
    }
    co_await engine::Seconds(random.Range(0.5f, 1.5f));
  }
}

void FireWorks::Bang(float pan, float strength) const {
  auto& audio = RequireComponent<engine::AudioSource>();
  audio.SetPan(pan);
  audio.SetPitch(1 - (strength - 0.5f) * 0.75f);  // The larger, the deeper.
  audio.PlayOneShot(_sound, strength);
}

}  // namespace gameplay
