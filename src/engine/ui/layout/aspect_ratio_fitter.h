#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Keeps its rectangle's proportions by setting one side from the other.
class AspectRatioFitter : public Widget {
 public:
  enum class Mode { None, WidthControlsHeight, HeightControlsWidth };

  /// Width over height.
  void SetAspectRatio(float ratio) { _aspectRatio = ratio; }

  void Describe(Fields& fields) override {
    fields.Add("mode", _mode);
    fields.Add("aspectRatio", _aspectRatio);
  }
  void Arrange() override {
    RectTransform& rect = GetRect();
    if (_mode == Mode::WidthControlsHeight && _aspectRatio > 0) rect.SetHeight(rect.Size().x / _aspectRatio);
    if (_mode == Mode::HeightControlsWidth) rect.SetWidth(rect.Size().y * _aspectRatio);
  }

 private:
  Mode _mode = Mode::WidthControlsHeight;
  float _aspectRatio = 1;
};

}  // namespace engine
