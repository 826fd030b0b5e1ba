/*
 * Turns a landing into a push that fades over several physics steps, aimed from the pad's node
 * through the first contact point.
 */
#include "gameplay/forces/bouncy.h"

#include "engine/physics/collider.h"

namespace gameplay {

void Bouncy::Describe(engine::Fields& fields) {
  fields.Add("bounceForce", _bounceForce);
  fields.Add("forceMode", _forceMode);
  fields.Add("bounceFrames", _bounceFrames);
}

void Bouncy::AddForce(const engine::Collision& hit) {
  StartRoutine(Blow((hit.contacts.front().point - GetNode().Position2()) * _bounceForce, hit.body, _bounceFrames));
}

engine::Routine Bouncy::Blow(glm::vec2 force, engine::Ref<engine::Body> body, int frames) const {
  // The body may be destroyed between two steps, so it is tested before each push.
  for (int step = 0; step < frames && body; ++step) {
    // With 5 frames the shares are 1, 0.8, 0.6, 0.4 and 0.2, three full pushes in all.
    body->AddForce(force * (1 - float(step) / float(frames)), _forceMode);
    co_await engine::NextPhysicsStep();
  }
}

}  // namespace gameplay
