#include "frontend/levels/levels_screen.h"

#include "data/coins/soft_currency_manager.h"
#include "data/registry/app.h"
#include "data/save/game_config.h"
#include "framework/widgets/dynamic_text.h"
#include "frontend/levels/level_select_panel.h"
#include "frontend/menu/main_menu.h"
#include "gameplay/shop/ad_offers.h"
#include "services/store/popup_iap.h"

namespace frontend {

using data::PlayerData;
using data::SoftCurrencyManager;

int LevelsScreen::Coins() const { return SoftCurrencyManager::Coins(); }

void LevelsScreen::SetCoins(int coins) {
  _coinsText->SetValue(coins);
  data::App::UserData().Coins.SetAndSave(coins);
}

void LevelsScreen::Describe(engine::Fields& fields) {
  BaseMenuScreen::Describe(fields);
  fields.Add("levelSelectPanel", _levelSelectPanel);
  fields.Add("coinsText", _coinsText);
}

void LevelsScreen::Awake() {
  BaseMenuScreen::Awake();
  _levelSelectPanel->Init();
  _levelSelectPanel->OnClick.Subscribe(this, &LevelsScreen::SelectLevelClick);
  _levelSelectPanel->OnTryClick.Subscribe(this, &LevelsScreen::TryLevelClick);
  _levelSelectPanel->OnBuyClick.Subscribe(this, &LevelsScreen::BuyLevelClick);
  _coinsText->Clear(Coins());
  SoftCurrencyManager::OnChanged().Subscribe(this, [this] { _levelSelectPanel->UpdateElements(); });
}

void LevelsScreen::BuyAndPlay(gameplay::ScrollElement& element, Payment payment) {
  // The stored flag decides, not the entry's lock, so that nothing is ever paid for twice.
  if (!PlayerData::GetItemBuyStatus(element.Name())) {
    if (Coins() < element.Price()) return services::PopupIAP::Show();
    payment == Payment::Quiet ? SetCoins(Coins() - element.Price()) : SoftCurrencyManager::Add(-element.Price());
    PlayerData::SetAndSaveItemBuyStatus(element.Name(), true);
    element.SetLocked(false);
  }
  const bool force = MainMenu::GameConfig() && MainMenu::GameConfig()->adInterOnStart;
  gameplay::OfferInterstitial(GetNode().Name(), element.Name(), force, gameplay::kInterstitialReward);
  MainMenu::Instance()->LoadLevel(element.Name());
}

void LevelsScreen::TryLevelClick(gameplay::ScrollElement& element) {
  const auto play = [name = element.Name()] { MainMenu::Instance()->LoadLevel(name); };
  gameplay::OfferVideo("try_level", element.Name(), engine::WhileAlive(this, play));
}

}  // namespace frontend
