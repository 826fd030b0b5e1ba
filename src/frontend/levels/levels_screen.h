#pragma once

#include "frontend/menu/base_menu_screen.h"

namespace framework {
class DynamicText;
}
namespace gameplay {
class ScrollElement;
}

namespace frontend {

class LevelSelectPanel;

/// Plays a level that the player owns, sells a locked one, or lends it for one ride in return for a video.
class LevelsScreen : public BaseMenuScreen {
 public:
  int Coins() const;
  /// Stores the balance and counts the label to it, without the coin change event.
  void SetCoins(int coins);

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  enum class Payment { Quiet, Announced };

  void SelectLevelClick(gameplay::ScrollElement& element) { BuyAndPlay(element, Payment::Quiet); }
  void BuyLevelClick(gameplay::ScrollElement& element) { BuyAndPlay(element, Payment::Announced); }
  void TryLevelClick(gameplay::ScrollElement& element);
  void BuyAndPlay(gameplay::ScrollElement& element, Payment payment);

  engine::Ref<LevelSelectPanel> _levelSelectPanel;
  engine::Ref<framework::DynamicText> _coinsText;
};

}  // namespace frontend
