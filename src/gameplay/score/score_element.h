#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace gameplay {

/// A caption that pops up, stays for a moment and fades away, with the plate behind it if it has one.
class ScoreElement : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("text", _text);
    fields.Add("back", _back);
  }

  void Init(std::string desc, float fadeInTime, float duration, float fadeOutTime) {
    _text->SetText(std::move(desc));
    Fade(*_text, fadeInTime, duration, fadeOutTime).OnComplete([this] { GetNode().Destroy(); });
    if (_back) Fade(*_back, fadeInTime, duration, fadeOutTime);
    GetNode().SetLocalScale(0.5f);
    engine::TweenScale(GetNode(), 1, fadeInTime).Eased(engine::Ease::OutBack);
  }

 private:
  static engine::Tween& Fade(engine::Graphic& graphic, float fadeInTime, float duration, float fadeOutTime) {
    const engine::Color color = graphic.GetColor();
    graphic.SetAlpha(0);
    engine::TweenColor(graphic, color, fadeInTime);
    return engine::TweenColor(graphic, color.WithAlpha(0), fadeOutTime).Delayed(fadeInTime + duration);
  }

  engine::Ref<engine::Label> _text;
  engine::Ref<engine::Image> _back;  ///< Optional.
};

}  // namespace gameplay
