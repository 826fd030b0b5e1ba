/*
 * Sells vehicles, characters, props and the manual mode from the game scene, and hands each choice
 * on to `Game`. Clicks on the HUD buttons or on a prop placeholder open the shared window, whose
 * element events come back here with the window's type. A locked element is paid for first, then
 * takes the same path as an owned one, through `SelectWindowElement`. The phase of the ride gates
 * both ends: which clicks may open the window, and whether a choice still counts when it arrives.
 */
#include "gameplay/ride/ride_shop.h"

#include <fmt/core.h>

#include "data/coins/soft_currency_manager.h"
#include "data/registry/app.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "gameplay/level/level_analytics.h"
#include "gameplay/level/prop_placeholder.h"
#include "gameplay/ride/game.h"
#include "gameplay/score/indicator.h"
#include "gameplay/shop/free_coins_window.h"
#include "gameplay/shop/scroll_element.h"
#include "services/store/popup_iap.h"

namespace gameplay {
namespace {

using data::App;
using data::SoftCurrencyManager;
using framework::MessageBox;
using framework::Sl;

bool IsManualModeOpened() { return App::UserData().GetItemBuyStatus(data::kManualModeItem); }

}  // namespace

void RideShop::Describe(engine::Fields& fields) {
  fields.Add("window", _window);
  fields.Add("freeCoinsWindow", _freeCoinsWindow);
  fields.Add("characterBadge", _characterBadge);
  fields.Add("vehicleBadge", _vehicleBadge);
  fields.Add("propsBadge", _propsBadge);
  fields.Add("manualModeLock", _manualModeLock);
  fields.Add("coin", _coin);
}

void RideShop::Start() {
  _game = &RequireComponent<Game>();
  Level* level = _game->Stage().Level();
  // Without a level nothing is subscribed, so the buttons do nothing through this class, and the
  // lock and badges stay as the scene has them. The level must therefore be built before this
  // runs.
  if (!level) return;
  const RideHud& hud = _game->Hud();
  hud.vehicleButton->onClick.Subscribe(
      this, [this, &hud] { OpenWindow(WindowType::Vehicles, "vehicle_click", *hud.vehicleButton); });
  hud.characterButton->onClick.Subscribe(
      this, [this, &hud] { OpenWindow(WindowType::Doll, "char_click", *hud.characterButton); });
  hud.changeModeButton->onClick.Subscribe(this, &RideShop::OnChangeModeClick);
  hud.freeCoinsButton->onClick.Subscribe(this, [this, level] {
    LogAction("free_coins_click", *level);
    _freeCoinsWindow->Show(engine::WhileAlive(this, [this] { RefreshBadges(); }));
  });
  level->PropPlaceholderClick.Subscribe(this, &RideShop::OnPropPlaceholderClick);
  _window->OnElementClick.Subscribe(this, &RideShop::OnElementClick);
  _window->OnBuyElementClick.Subscribe(this, &RideShop::OnBuyElementClick);
  // Whatever changes the balance can change what the player can afford, so the badges and the open
  // window's items are both brought up to date.
  SoftCurrencyManager::OnChanged().Subscribe(this, [this] {
    RefreshBadges();
    _window->UpdateItems();
  });
  _manualModeLock->SetActive(!IsManualModeOpened());
  RefreshBadges();
}

void RideShop::OpenWindow(WindowType type, const std::string& action, const engine::Component& button) const {
  // Checked before logging, so a click outside `Ready` leaves no trace in the analytics either.
  if (_game->Phase() != RidePhase::Ready) return;
  LogAction(action, *_game->Stage().Level());
  _window->Show(type, button.GetNode().Position2());
}

void RideShop::OnPropPlaceholderClick(PropPlaceholder& placeholder) {
  // While the window is visible a further placeholder click is dropped; otherwise it would change
  // `_placeholder` under the open window, and the prop picked there would land in another place.
  if (_window->IsVisible() || _game->Phase() != RidePhase::PlacingProps) return;
  // Kept because the window's events carry only the type and the element, not the placeholder that
  // the choice is for.
  _placeholder = placeholder.Index();
  _window->Show(WindowType::Props,
                _game->Stage().Camera().GetCamera().WorldToScreen(placeholder.GetNode().Position2()));
}

void RideShop::OnElementClick(WindowType type, ScrollElement& element) {
  if (!element.IsLocked()) return SelectWindowElement(type, element);
  // A locked element that the player can afford gets no answer here, since paying goes through
  // `OnBuyElementClick`. With 90 coins and a price of 100 the store popup opens; with exactly 100
  // it does not.
  if (SoftCurrencyManager::Coins() < element.Price()) services::PopupIAP::Show();
}

void RideShop::OnBuyElementClick(WindowType type, ScrollElement& element) {
  if (element.IsLocked()) {
    if (SoftCurrencyManager::Coins() < element.Price()) return services::PopupIAP::Show();
    element.SetLocked(false);
    Buy(element.Name(), element.Price());
  }
  SelectWindowElement(type, element);
}

void RideShop::SelectWindowElement(WindowType type, const ScrollElement& element) const {
  _window->Hide();
  // Relies on the order of `RidePhase`: `Thrown` and `Settled` come after `Riding`, so they are
  // refused as well. The window is already hidden by then.
  if (_game->Phase() >= RidePhase::Riding) return;  // A second finger launched the ride while the window was opening.
  switch (type) {
    case WindowType::Doll:
      return _game->SelectDoll(element.Name());
    case WindowType::Vehicles:
      return _game->SelectVehicle(element.Name());
    case WindowType::Props:
      return _game->SelectProp(_placeholder, element.Name());
  }
}

void RideShop::OnChangeModeClick() {
  LogAction("change_mode_click", *_game->Stage().Level());
  if (IsManualModeOpened()) return _game->ChangeManualMode();

  const std::string price = fmt::format("<color=#CCAA00>{}</color>", App::MANUAL_MODE_PRICE);
  if (SoftCurrencyManager::Coins() < App::MANUAL_MODE_PRICE) {
    return MessageBox::Show(Sl::Format("NotEnoughMoneyForManual", price));
  }
  // Runs only once the dialog is accepted. It buys the mode and removes the lock but does not
  // switch to it; that takes another click, which then returns early above.
  const auto buy = [this] {
    Buy(data::kManualModeItem, App::MANUAL_MODE_PRICE);
    _manualModeLock->SetActive(false);
  };
  MessageBox::Show(Sl::Format("BuyManualDialog", price),
                   framework::MessageBoxConfig().SetCancelButton(true).SetOkAction(buy));
}

// Does not check the balance, so callers compare it with the price first. The badges are refreshed
// last, after both the new balance and the ownership are stored.
void RideShop::Buy(std::string_view item, int price) const {
  data::PlayerData& player = App::UserData();
  player.Coins.SetAndSave(player.Coins.Value() - price);
  player.SetAndSaveItemBuyStatus(item, true);
  _coin->SetValue(player.Coins.Value());
  RefreshBadges();
}

void RideShop::RefreshBadges() const {
  _characterBadge->SetValue(App::GetAvailableDollsCount());
  _vehicleBadge->SetValue(App::GetAvailableVehiclesCount());
  if (_propsBadge) _propsBadge->SetValue(App::GetAvailablePropsCount());
}

}  // namespace gameplay
