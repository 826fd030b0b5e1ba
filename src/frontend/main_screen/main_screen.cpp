/*
 * Wires the main screen's buttons to what they open, and brings the parts that depend on coins and
 * purchases up to date whenever the screen is shown. Awake subscribes once; ShowScreen hands Show
 * a refresh that caches whether the editor is owned, sets its button and lock, and puts up the
 * storage notices that are due. OnEditorClick relies on that cached answer.
 */
#include "frontend/main_screen/main_screen.h"

#include "data/coins/soft_currency_manager.h"
#include "data/registry/app.h"
#include "engine/ui/button.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "frontend/custom_levels/custom_levels_screen.h"
#include "frontend/customization/customization_screen.h"
#include "frontend/levels/levels_screen.h"
#include "frontend/main_screen/backup_dialog.h"
#include "frontend/main_screen/editor_lock.h"
#include "frontend/main_screen/storage_notices.h"
#include "frontend/menu/menu_screens_manager.h"
#include "frontend/replays/replays_screen.h"
#include "frontend/statistics/statistics_screen.h"
#include "gameplay/score/indicator.h"
#include "services/analytics/firebase_manager.h"

namespace frontend {
namespace {

using data::SoftCurrencyManager;
using framework::MessageBox;
using framework::Sl;
using services::FirebaseManager;

constexpr int kPushMessageReward = 500;
constexpr int kCoinsForEditorNotice = 1'000'000;
constexpr int kCallsBeforeGift = 10;

}  // namespace

void MainScreen::Describe(engine::Fields& fields) {
  BaseMenuScreen::Describe(fields);
  fields.Add("buttons", _buttons);
  fields.Add("playButton", _playButton);
  fields.Add("editorButton", _editorButton);
  fields.Add("replaysButton", _replaysButton);
  fields.Add("levelsIndicator", _levelsIndicator);
  fields.Add("editorLock", _editorLock);
  fields.Add("customizationButton", _customizationButton);
  fields.Add("statisticsButton", _statisticsButton);
  fields.Add("backupButton", _backupButton);
  fields.AddCall("Cheat", this, &MainScreen::Cheat);
}

// The manager is looked up at the click, not while wiring, so its own Awake may run after this
// screen's.
template <class Screen>
void MainScreen::LeadTo(engine::Button& button) {
  button.onClick.Subscribe(this, [] { MenuScreensManager::Instanse()->Show<Screen>(); });
}

void MainScreen::Awake() {
  BaseMenuScreen::Awake();
  LeadTo<LevelsScreen>(*_playButton);
  if (_replaysButton) LeadTo<ReplaysScreen>(*_replaysButton);
  LeadTo<CustomizationScreen>(*_customizationButton);
  LeadTo<StatisticsScreen>(*_statisticsButton);
  _editorButton->onClick.Subscribe(this, &MainScreen::OnEditorClick);
  _backupButton->onClick.Subscribe(this, ShowBackupDialog);
  SoftCurrencyManager::OnChanged().Subscribe(this, [this] { RefreshLevelsIndicator(); });

  // The message is cleared as it is read, so a second Awake in the same run does not pay for it
  // again.
  if (std::exchange(FirebaseManager::FirebaseMessage(), {})) SoftCurrencyManager::Add(kPushMessageReward);
}

void MainScreen::ShowScreen(Action) {
  Show([this] {
    RefreshLevelsIndicator();
    _isEditorOpen = data::PlayerData::GetItemBuyStatus(data::kLevelEditorItem);
    const bool isEnoughEditorCoins = SoftCurrencyManager::Coins() >= data::App::EDITOR_PRICE;
    // An owner can press the button whatever the coins; the others need at least the price, and an
    // exact match is enough.
    _editorButton->SetInteractable(_isEditorOpen || isEnoughEditorCoins);
    _isEditorOpen ? _editorLock->Hide() : _editorLock->Show(isEnoughEditorCoins);
    ShowStorageNotices();
  });
}

void MainScreen::RefreshLevelsIndicator() { _levelsIndicator->SetValue(data::App::GetAvailableLevelsCount()); }

void MainScreen::OnEditorClick() {
  if (_isEditorOpen) return MenuScreensManager::Instanse()->Show<CustomLevelsScreen>();
  // Without the editor, a click with fewer than 1,000,000 coins ends here in silence, even if the
  // price has left the button enabled.
  if (SoftCurrencyManager::Coins() < kCoinsForEditorNotice) return;
  MessageBox::Show(Sl::GetValue("LEVEL EDITOR is coming soon"), framework::MessageBoxConfig().SetCancelButton(true));
}

void MainScreen::Cheat(int value) {
  // The test sees the count from before the increment: calls one to ten see 0 to 9 and return, the
  // eleventh sees 10, starts the count over and pays.
  if (_cheatCount++ < kCallsBeforeGift) return;
  _cheatCount = 0;
  SoftCurrencyManager::Add(value);
  MessageBox::Show(Sl::Format("You are smart enough to get {0} coins!", value));
  FirebaseManager::LogEvent("cheat");
}

}  // namespace frontend
