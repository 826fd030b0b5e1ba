#pragma once

#include "framework/widgets/dynamic_text.h"
#include "gameplay/shop/window.h"

namespace gameplay {

class FreeCoinsWindow;
class Game;
class Indicator;
class PropPlaceholder;

/// What the game scene sells and gives away: characters, vehicles, props, the manual mode, and coins for a video.
class RideShop : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;

 private:
  void OpenWindow(WindowType type, const std::string& action, const engine::Component& button) const;
  void OnPropPlaceholderClick(PropPlaceholder& placeholder);
  void OnElementClick(WindowType type, ScrollElement& element);
  void OnBuyElementClick(WindowType type, ScrollElement& element);
  void SelectWindowElement(WindowType type, const ScrollElement& element) const;
  void OnChangeModeClick();
  void Buy(std::string_view item, int price) const;
  void RefreshBadges() const;

  engine::Ref<Window> _window;
  engine::Ref<FreeCoinsWindow> _freeCoinsWindow;
  engine::Ref<Indicator> _characterBadge;
  engine::Ref<Indicator> _vehicleBadge;
  engine::Ref<Indicator> _propsBadge;  ///< May be missing.
  engine::Ref<engine::Node> _manualModeLock;
  engine::Ref<framework::DynamicText> _coin;

  engine::Ref<Game> _game;
  int _placeholder = 0;  ///< The one whose window is open.
};

}  // namespace gameplay
