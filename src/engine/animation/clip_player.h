#pragma once

#include <array>
#include <optional>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

/// Plays a clip once, on game time, over the nodes below its own. A body that the clip moves becomes kinematic.
class ClipPlayer : public Component {
 public:
  void Animate() override;

  /// Stops, and takes this clip or none.
  void SetClip(std::optional<Clip> clip);
  bool HasClip() const { return _clip.has_value(); }

  /// Goes on from the present time. The clip's nodes are looked for now; tracks that find none do nothing.
  void Play();
  /// Also rewinds, as running past the end does; the nodes stay as they are.
  void Stop();
  bool IsPlaying() const { return _isPlaying; }

  float Length() const { return _length; }
  float Time() const { return _time; }
  /// Shows that moment at once, passing over the cues on the way.
  void SetTime(float time);
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

 private:
  struct DrivenNode {
    Ref<Node> node;
    Ref<Body> body;
    std::array<const Curve*, 3> position{};
    std::array<const Curve*, 2> scale{};
    Curve angle;
  };
  struct DrivenChannel {
    Ref<Component> owner;
    float* value;
    const Curve* curve;
  };

  void Bind();
  void BindNode(Node& node, const std::vector<const Clip::Track*>& tracks);
  void BindChannel(const Node& node, const Clip::Track& track);
  void Sample();

  std::optional<Clip> _clip;
  std::vector<DrivenNode> _nodes;
  std::vector<DrivenChannel> _channels;
  float _length = 0;
  float _time = 0;
  float _speed = 1;
  size_t _nextCue = 0;
  bool _isPlaying = false;
};

}  // namespace engine
