#pragma once

#include "frontend/menu/base_menu_screen.h"

namespace frontend {

class CustomLevelSelectPanel;

/// Plays the player-made level that is picked from its list.
class CustomLevelsScreen : public BaseMenuScreen {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;

 private:
  engine::Ref<CustomLevelSelectPanel> _customeLevelSelectPanel;
};

}  // namespace frontend
