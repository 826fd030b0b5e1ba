#pragma once

#include "engine/physics/body.h"
#include "gameplay/world/ground.h"

namespace gameplay {

/// A block of ground that slides back and forth. Its body is kinematic.
class Piston : public Ground {
 public:
  static constexpr bool kSimulates = true;

  void Describe(engine::Fields& fields) override;
  void Start() override;

  /// How far it is from its start, in its own frame.
  glm::vec2 Position() const { return _position; }
  /// Turns `point` by the piston's own angle, and no more.
  glm::vec2 TransformPoint(glm::vec2 point) const { return engine::Rotate(point, GetNode().Angle()); }

 private:
  void MoveTo(glm::vec2 position);

  float _time = 0.4f;         ///< Seconds for one stroke.
  float _randomDelay = 0.5f;  ///< The longest wait before the first.
  glm::vec2 _movement{0, 5};
  bool _splitMovement = false;        ///< The stroke is centred on the start.
  engine::Ref<engine::Node> _parent;  ///< If set, the start is wherever this is.

  engine::Ref<engine::Body> _body;
  glm::vec2 _startPosition{0};
  glm::vec2 _position{0};
};

}  // namespace gameplay
