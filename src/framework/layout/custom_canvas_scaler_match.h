#pragma once

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace framework {

/// Chooses, from the shape of the screen, whether the canvas on its node keeps its width or its height.
class CustomCanvasScalerMatch : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("standartWidth", _standartWidth);
    fields.Add("standartHeight", _standartHeight);
    fields.Add("lessStandartMatch", _lessStandartMatch);
    fields.Add("overStandartMatch", _overStandartMatch);
  }
  void Awake() override {
    const float wideness = engine::Screen::Aspect() / (float(_standartWidth) / float(_standartHeight));
    if (wideness > 1 + kTolerance) RequireComponent<engine::Canvas>().SetMatch(_overStandartMatch);
    if (wideness < 1 - kTolerance) RequireComponent<engine::Canvas>().SetMatch(_lessStandartMatch);
  }

 private:
  static constexpr float kTolerance = 0.01f;

  int _standartWidth = 1920;
  int _standartHeight = 1080;
  float _lessStandartMatch = 0;
  float _overStandartMatch = 1;
};

}  // namespace framework
