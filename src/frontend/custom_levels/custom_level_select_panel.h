#pragma once

#include "engine/assets/template.h"
#include "gameplay/shop/scroll_element.h"

namespace frontend {

/// An entry for each player-made level, newest first, and the button for a new one after them.
class CustomLevelSelectPanel : public engine::Component, public gameplay::IClickPerformable {
 public:
  void Init();

  void ElementClick(gameplay::ScrollElement& element) override { OnElementClick.Raise(element); }
  // These levels are never locked.
  void TryElementClick(gameplay::ScrollElement&) override {}
  void BuyElementClick(gameplay::ScrollElement&) override {}

  void Describe(engine::Fields& fields) override;

  engine::Event<gameplay::ScrollElement&> OnElementClick;

 private:
  engine::Template _elementTemplate;
  engine::Ref<engine::Node> _content;
  engine::Ref<engine::Button> _newCustomlevelButton;  ///< Below `_content`.
};

}  // namespace frontend
