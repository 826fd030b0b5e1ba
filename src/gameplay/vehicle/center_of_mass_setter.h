#pragma once

#include "engine/physics/body.h"

namespace gameplay {

/// Puts the centre of mass of its node's body where another node is.
class CenterOfMassSetter : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("center", _center); }
  void Awake() override {
    if (!_center) return;
    _center->SetParent(&GetNode());
    RequireComponent<engine::Body>().SetCenterOfMass(_center->LocalPosition());
  }

 private:
  engine::Ref<engine::Node> _center;
};

}  // namespace gameplay
