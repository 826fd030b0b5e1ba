#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Sizes its rectangle to what the label or the layout group on its node asks for.
class ContentFitter final : public Widget {
 public:
  void Fit();

  void Describe(Fields& fields) override;
  void Arrange() override;

 private:
  bool _fitsWidth = false;
  bool _fitsHeight = false;
  glm::vec2 _minSize{0};
};

}  // namespace engine
