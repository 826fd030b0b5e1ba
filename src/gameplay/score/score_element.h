#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/label.h"

namespace gameplay {

/// A caption that pops up, stays for a moment and fades away.
class ScoreElement : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("text", _text); }

  void Init(std::string desc, float fadeInTime, float duration, float fadeOutTime) {
    const engine::Color color = _text->GetColor();
    _text->SetText(std::move(desc));
    _text->SetAlpha(0);
    engine::TweenColor(*_text, color, fadeInTime);
    engine::TweenColor(*_text, color.WithAlpha(0), fadeOutTime).Delayed(fadeInTime + duration).OnComplete([this] {
      GetNode().Destroy();
    });
    GetNode().SetLocalScale(0.5f);
    engine::TweenScale(GetNode(), 1, fadeInTime).Eased(engine::Ease::OutBack);
  }

 private:
  engine::Ref<engine::Label> _text;
};

}  // namespace gameplay
