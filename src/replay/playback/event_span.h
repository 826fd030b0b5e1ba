#pragma once

#include <limits>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace replay {

class ReplayManager;

/// What the events of a node switch on and off, kept right at every moment of a replay: the slider and the rewind pass
/// over events. Its `renderer` shows, and its `particles` emit, from the first `from` event that the replay sends to
/// `sender` (from the start, if none is named) until the first `until`. `sender` is its own node unless it names
/// another. Outside a replay it does nothing.
class EventSpan : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Node> _sender;
  engine::Ref<engine::Renderer> _renderer;
  engine::Ref<engine::ParticleSystem> _particles;
  std::string _from;
  std::string _until;

  engine::Ref<ReplayManager> _player;

  // Replay seconds; infinity for an event that never comes.
  float _fromTime = 0;
  float _untilTime = std::numeric_limits<float>::infinity();
};

}  // namespace replay
