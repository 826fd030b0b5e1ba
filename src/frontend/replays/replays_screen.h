#pragma once

#include "frontend/menu/base_menu_screen.h"

namespace frontend {

class ReplaySelectPanel;

/// Opens the replay scene on the saved replay that the player picks.
class ReplaysScreen : public BaseMenuScreen {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<ReplaySelectPanel> _replaySelectPanel;
};

}  // namespace frontend
