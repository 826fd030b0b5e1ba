#pragma once

#include "frontend/menu/base_menu_screen.h"

namespace engine {
class Button;
}
namespace gameplay {
class Indicator;
}

namespace frontend {

class EditorLock;

/// The first screen: the ways to the others, and the backup. Its lock and its options drawer are components apart.
class MainScreen : public BaseMenuScreen {
 public:
  /// Runs its own refresh in place of the action, which is what keeps the back button off this screen.
  void ShowScreen(Action onShowStart) override;
  /// For a hidden control: every eleventh call pays `value` coins.
  void Cheat(int value);

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  template <class Screen>
  void LeadTo(engine::Button& button);
  void RefreshLevelsIndicator();
  void OnEditorClick();

  engine::Ref<engine::Node> _buttons;
  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Button> _editorButton;
  engine::Ref<engine::Button> _replaysButton;  ///< Optional.
  engine::Ref<gameplay::Indicator> _levelsIndicator;
  engine::Ref<EditorLock> _editorLock;
  engine::Ref<engine::Button> _customizationButton;
  engine::Ref<engine::Button> _statisticsButton;
  engine::Ref<engine::Button> _backupButton;

  bool _isEditorOpen = false;
  int _cheatCount = 0;
};

}  // namespace frontend
