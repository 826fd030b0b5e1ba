#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "gameplay/shop/scroll_element.h"

namespace frontend {

/// An entry for each built-in level, and a "coming soon" tile after them.
class LevelSelectPanel : public engine::Component, public gameplay::IClickPerformable {
 public:
  void Init();
  /// Fills the entries anew, by what the player owns and can afford now.
  void UpdateElements();

  void ElementClick(gameplay::ScrollElement& element) override { OnClick.Raise(element); }
  void TryElementClick(gameplay::ScrollElement& element) override { OnTryClick.Raise(element); }
  void BuyElementClick(gameplay::ScrollElement& element) override { OnBuyClick.Raise(element); }

  void Describe(engine::Fields& fields) override;

  engine::Event<gameplay::ScrollElement&> OnClick;
  engine::Event<gameplay::ScrollElement&> OnTryClick;
  engine::Event<gameplay::ScrollElement&> OnBuyClick;

 private:
  std::vector<engine::Ref<gameplay::ScrollElement>> _elements;
  engine::Template _elementTemplate;
  engine::Ref<engine::Node> _content;
  engine::Ref<engine::Node> _comingSoon;  ///< Below `_content`.
};

}  // namespace frontend
