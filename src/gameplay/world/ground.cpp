/*
 * Turns a hard landing into dust and hands the same dust to the recorder as text, so that a replay
 * can raise it again through `ShowDust` without a collision.
 */
#include "gameplay/world/ground.h"

#include "engine/physics/collider.h"
#include "gameplay/effects/effect.h"
#include "gameplay/world/explosive.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

constexpr size_t kMostDustPoints = 3;
constexpr float kExplosiveDustShare = 0.1f;  ///< More would hide the blast.
// A landing raises more dust the faster and the heavier it is.
constexpr float kSpeedPerDust = 200;
constexpr float kDustPerMass = 0.75f;  ///< Over that of a massless body.

}  // namespace

void Ground::Describe(engine::Fields& fields) {
  fields.Add("particleName", _particleName);
  fields.Add("minForceToParticle", _minForceToParticle);
  fields.AddReceiver("ShowDust", this, &Ground::ShowDust);
}

void Ground::OnCollisionEnter(const engine::Collision& hit) {
  if (!hit.body) return;
  // Truncation makes the limit a whole-number test: 25.9 counts as 25 and falls short of the
  // default 26.
  const float speed = std::trunc(glm::length(hit.relativeVelocity) + hit.body->Speed());
  if (speed < _minForceToParticle) return;

  // A body of mass 4 at speed 40 gives 40 * (4 * 0.75 + 1) / 200 = 0.8, and an explosive one a
  // tenth of that, 0.08.
  Effect dust{.strength = speed * (hit.body->Mass() * kDustPerMass + 1) / kSpeedPerDust};
  if (hit.collider.Find<Explosive>()) dust.strength *= kExplosiveDustShare;
  for (size_t i = 0; i < std::min(hit.contacts.size(), kMostDustPoints); ++i) {
    dust.points.emplace_back(hit.contacts[i].point, 0);
  }
  // Only dust that was really shown is recorded.
  if (dust.Show(_particleName)) replay::RecordEvent(*this, "ShowDust", dust.ToString());
}

void Ground::ShowDust(std::string_view parameters) { Effect::Show(_particleName, parameters); }

}  // namespace gameplay
