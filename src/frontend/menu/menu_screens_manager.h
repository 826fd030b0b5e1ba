#pragma once

#include <deque>
#include <typeinfo>
#include <vector>

#include "frontend/menu/base_menu_screen.h"

namespace engine {
class Button;
}

namespace frontend {

/// Shows one menu screen at a time, and remembers the way back.
class MenuScreensManager : public engine::Component {
 public:
  static engine::Ref<MenuScreensManager>& Instanse();

  /// Once the current screen has hidden. Ignored for an unknown screen or the current one, and during a switch.
  template <class Screen>
  void Show() {
    Show(typeid(Screen));
  }
  void ShowPrevious();
  /// The screen that the menu opens on, the first that the scene lists.
  void ShowFirst();

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  void Show(const std::type_info& type);
  void Enter(BaseMenuScreen& screen);
  void ShowBackButton(bool show);

  engine::Ref<BaseMenuScreen> _currentScreen;
  std::deque<engine::Ref<BaseMenuScreen>> _history;  ///< Newest first.
  engine::Ref<engine::Button> _backButton;
  std::vector<engine::Ref<BaseMenuScreen>> _screens;
  /// The old screen's status cannot tell: one that is hidden while it is still appearing counts as shown.
  bool _isSwitching = false;
};

}  // namespace frontend
