#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "gameplay/shop/scroll_element.h"

namespace engine {
class ScrollView;
}
namespace framework {
class UIAnim;
}

namespace gameplay {

/// The names are also the item names of the window's ad requests.
enum class WindowType { Props, Vehicles, Doll };

/// The picker of a character, a vehicle or a prop. It only reports what is pressed: the ride applies or buys it.
class Window : public engine::Component, public IClickPerformable {
 public:
  /// The position has no effect.
  void Show(WindowType type, glm::vec2 initPosition = {});
  void Hide();
  /// Fills the entries anew: after a purchase, or a change of the balance.
  void UpdateItems();
  /// Builds the pool of entries, once. A longer catalogue is cut off.
  void Init(int maxElementsCount);
  /// False during the animations.
  bool IsVisible() const;

  void ElementClick(ScrollElement& element) override { OnElementClick.Raise(_type, element); }
  void TryElementClick(ScrollElement& element) override { OnTryElementClick.Raise(_type, element); }
  void BuyElementClick(ScrollElement& element) override { OnBuyElementClick.Raise(_type, element); }

  void Describe(engine::Fields& fields) override;
  void Awake() override;

  engine::Event<WindowType, ScrollElement&> OnElementClick;
  engine::Event<WindowType, ScrollElement&> OnTryElementClick;
  engine::Event<WindowType, ScrollElement&> OnBuyElementClick;

 private:
  void Fill(WindowType type);

  engine::Ref<framework::UIAnim> _anim;
  engine::Template _scrollElementTemplate;
  engine::Ref<engine::Image> _headerPanel;
  engine::Ref<engine::Label> _title;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::ScrollView> _scrollRect;
  engine::Ref<engine::Node> _content;

  std::vector<engine::Ref<ScrollElement>> _elements;
  WindowType _type = WindowType::Props;
};

}  // namespace gameplay
