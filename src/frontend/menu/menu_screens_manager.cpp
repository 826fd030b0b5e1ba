/*
 * Switches between the menu's screens and keeps the path taken for the back button. Going forward,
 * Enter shows the new screen only after the old one has hidden; going back, the hiding and the
 * showing start together.
 */
#include "frontend/menu/menu_screens_manager.h"

#include "engine/scene/singleton.h"
#include "engine/ui/button.h"

namespace frontend {

engine::Ref<MenuScreensManager>& MenuScreensManager::Instanse() { return engine::Singleton<MenuScreensManager>(); }

void MenuScreensManager::Describe(engine::Fields& fields) {
  fields.Add("backButton", _backButton);
  fields.Add("screens", _screens);
}

void MenuScreensManager::Awake() {
  Instanse() = this;
  _backButton->onClick.Subscribe(this, &MenuScreensManager::ShowPrevious);
  ShowBackButton(false);
}

void MenuScreensManager::Show(const std::type_info& type) {
  // Compares exact types, so a screen derived from the one asked for does not match.
  const auto target = std::ranges::find_if(_screens, [&](BaseMenuScreen* screen) { return typeid(*screen) == type; });
  if (target == _screens.end() || target->Get() == _currentScreen.Get() || _isSwitching) return;
  if (!_currentScreen) return Enter(**target);
  _isSwitching = true;
  _currentScreen->HideScreen([this, screen = *target] { Enter(*screen); });
}

void MenuScreensManager::Enter(BaseMenuScreen& screen) {
  _isSwitching = false;
  ShowBackButton(false);
  _currentScreen = &screen;
  screen.ShowScreen([this] { ShowBackButton(!_history.empty()); });
  // Added after ShowScreen, so a callback run within that call sees only the earlier screens: none
  // for the first, which gets no back button, and one for the second.
  _history.emplace_front(&screen);
}

void MenuScreensManager::ShowPrevious() {
  // The front entry is the current screen itself, so one entry means nowhere to go back to.
  if (_history.size() <= 1) return;
  _history.pop_front();
  if (_currentScreen) _currentScreen->HideScreen([this] { ShowBackButton(false); });
  _currentScreen = _history.front();
  _currentScreen->ShowScreen([this] { ShowBackButton(true); });
}

void MenuScreensManager::ShowFirst() {
  if (!_screens.empty() && _screens.front()) Show(typeid(*_screens.front()));
}

void MenuScreensManager::ShowBackButton(bool show) { _backButton->GetNode().SetActive(show); }

}  // namespace frontend
