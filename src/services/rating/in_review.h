#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace services {

/// Lists what a build under the store's review would hide. No build is one, so the nodes are left alone.
class InReview : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("hideInReview", _hideInReview); }

 private:
  std::vector<engine::Ref<engine::Node>> _hideInReview;
};

}  // namespace services
