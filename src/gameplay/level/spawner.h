#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/physics/body.h"

namespace gameplay {

/// Drops random objects, one after another. They are named from "spawned0" on: replays address them so.
class Spawner : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Starts dropping, and says which of its templates will come.
  std::vector<int> Spawn();
  /// Makes all the objects at once, for a recording to move. `ids` may come from a file.
  void SpawnForReplay(const std::vector<int>& ids);

 private:
  engine::Routine Drop(std::vector<int> ids);
  engine::Body& Create(int id, size_t index, glm::vec2 offset);

  glm::vec2 _zone{1, 1};                     ///< The box about this node in which they appear.
  std::vector<engine::Template> _templates;  ///< Each with a body.
  float _minStartSpeed = 0;                  ///< Downwards.
  float _maxStartSpeed = 10;
  int _amount = 10;
  float _minDelay = 0;  ///< Seconds from one to the next.
  float _maxDelay = 1;
};

}  // namespace gameplay
