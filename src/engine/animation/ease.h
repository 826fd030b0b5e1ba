#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine,   OutSine,   InOutSine,
  InQuad,   OutQuad,   InOutQuad,
  InCubic,  OutCubic,  InOutCubic,
  InExpo,   OutExpo,   InOutExpo,
  InBack,   OutBack,   InOutBack,
};
// clang-format on

/// The curve's value at `t`: exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
