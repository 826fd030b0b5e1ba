#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace gameplay {

/// A body that can tell whether it is held up by the ground: directly, through joints, or by resting on another.
class GroundDedector : public engine::Component {
 public:
  using Family = GroundDedector;  ///< Contacts look for it in every landing.

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision& hit) override;

  /// Lets the search cross `joint`, one of this body's own, for as long as it holds.
  void Link(engine::Joint& joint);
  bool CheckForGrounded() const;
  engine::Body& GetBody() const { return *_body; }

 private:
  /// A joint between two detectors, as either of them sees it.
  struct GdLink {
    bool IsBroken() const { return !joint || !other; }

    engine::Ref<engine::Joint> joint;
    engine::Ref<GroundDedector> other;
  };

  bool TouchesGround() const;
  bool Search(std::vector<const GroundDedector*>& checked) const;

  engine::Ref<engine::Body> _body;
  std::vector<engine::Ref<engine::Collider>> _grounds;  ///< All that it touches: leaving one may leave it on another.
  std::vector<GdLink> _links;
  engine::Ref<GroundDedector> _collided;  ///< Of the last body that it touched while off the ground.
};

}  // namespace gameplay
