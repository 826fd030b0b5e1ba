/*
 * Picks random template ids up front, then drops the bodies one by one in a routine. Both ways in,
 * the live drop and the replay, build their bodies through Create, so an id and an index yield the
 * same template and name in each.
 */
#include "gameplay/level/spawner.h"

#include "engine/core/random.h"
#include "replay/recorder/replay_manager.h"

namespace gameplay {

using engine::Random;

void Spawner::Describe(engine::Fields& fields) {
  fields.Add("zone", _zone);
  fields.Add("templates", _templates);
  fields.Add("minStartSpeed", _minStartSpeed);
  fields.Add("maxStartSpeed", _maxStartSpeed);
  fields.Add("amount", _amount);
  fields.Add("minDelay", _minDelay);
  fields.Add("maxDelay", _maxDelay);
}

std::vector<int> Spawner::Spawn() {
  // No templates, or a negative amount, gives an empty list and so no drops.
  std::vector<int> ids(_templates.empty() ? 0 : std::max(0, _amount));
  for (int& id : ids) id = Random().Integer(0, int(_templates.size()));
  StartRoutine(Drop(ids));
  return ids;
}

void Spawner::SpawnForReplay(const std::vector<int>& ids) {
  for (size_t i = 0; i < ids.size() && int(i) < _amount; ++i) {
    // A negative id turns into a huge size_t and fails this test. A skipped id still uses up its
    // index: with two templates, ids 0, 9, 1 make spawned0 and spawned2.
    if (size_t(ids[i]) < _templates.size()) Create(ids[i], i, {0, 0}).SetKinematic(true);
  }
}

engine::Routine Spawner::Drop(std::vector<int> ids) {
  for (size_t i = 0; i < ids.size(); ++i) {
    engine::Body& body = Create(ids[i], i, Random().InBox(_zone));
    body.AddForce({0, -Random().Range(_minStartSpeed, _maxStartSpeed)}, engine::ForceMode::VelocityChange);
    if (auto* recorder = replay::ReplayManager::Current()) {
      recorder->AddElement(body.GetComponent<replay::BaseReplayElement>());
    }
    co_await engine::Seconds(Random().Range(_minDelay, _maxDelay));
  }
}

engine::Body& Spawner::Create(int id, size_t index, glm::vec2 offset) {
  const glm::vec3 position = GetNode().Position() + glm::vec3(offset, 0);
  auto& body = _templates[id].Instantiate<engine::Body>(&GetNode(), position, float(Random().Integer(0, 360)));
  body.GetNode().SetName("spawned" + std::to_string(index));
  return body;
}

}  // namespace gameplay
