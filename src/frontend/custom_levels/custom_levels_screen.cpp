#include "frontend/custom_levels/custom_levels_screen.h"

#include "frontend/custom_levels/custom_level_scroll_element.h"
#include "frontend/custom_levels/custom_level_select_panel.h"
#include "frontend/menu/main_menu.h"

namespace frontend {
namespace {

void LevelSelectPanelOnElementClick(gameplay::ScrollElement& element) {
  MainMenu::Instance()->LoadCustomLevel(element.RequireComponent<CustomLevelScrollElement>().Level());
}

}  // namespace

void CustomLevelsScreen::Describe(engine::Fields& fields) {
  BaseMenuScreen::Describe(fields);
  fields.Add("customeLevelSelectPanel", _customeLevelSelectPanel);
}

void CustomLevelsScreen::Start() {
  BaseMenuScreen::Start();
  _customeLevelSelectPanel->Init();
  _customeLevelSelectPanel->OnElementClick.Subscribe(this, LevelSelectPanelOnElementClick);
}

}  // namespace frontend
