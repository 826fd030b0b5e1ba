#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace framework {

/// A formation: reference positions that other nodes can be put into.
class ShapeTransform : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("steps", _steps);
    fields.Add("posList", _posList);
  }

  int TotalPos() const { return int(_posList.size()); }

  /// Gives each node the local position of the reference with its index, where both exist.
  ShapeTransform& SetChildPos(std::span<engine::Node* const> nodes) {
    for (size_t i = 0; i < std::min(nodes.size(), _posList.size()); ++i) {
      if (nodes[i] && _posList[i]) nodes[i]->SetLocalPosition(_posList[i]->LocalPosition());
    }
    return *this;
  }

 private:
  std::vector<int> _steps;
  std::vector<engine::Ref<engine::Node>> _posList;
};

}  // namespace framework
