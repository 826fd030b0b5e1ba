#pragma once

#include "engine/render/text/text_layout.h"
#include "engine/scene/component.h"

namespace framework {

/// Draws one text area straight on the screen, to try a skin out.
class DemoScript : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("guiSkin", _guiSkin); }
  void Awake() override;

 private:
  struct Skin {
    void Describe(engine::Fields& fields) {
      fields.Add("background", background);
      fields.Add("textColor", textColor);
      fields.Add("fontSize", fontSize);
    }

    engine::Color background = engine::kBlack.WithAlpha(0.6f);
    engine::Color textColor = engine::kWhite;
    float fontSize = 16;
  };

  void Draw(engine::Painter& painter);

  Skin _guiSkin;
  engine::TextLayout _text;
};

}  // namespace framework
