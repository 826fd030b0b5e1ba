#include "frontend/custom_levels/custom_level_select_panel.h"

#include "data/records/custom_level.h"
#include "data/registry/app.h"
#include "engine/ui/button.h"
#include "framework/loading/loading.h"
#include "frontend/custom_levels/custom_level_scroll_element.h"
#include "frontend/custom_levels/level_name_dialog.h"

namespace frontend {
namespace {

using data::App;

/// The level gets its file only when the editor saves it.
void BeginLevel(const std::string& name) {
  App::CustomLevel() = std::make_shared<data::CustomLevel>(name);
  framework::Loading::Load("4_LevelEditor");
}

}  // namespace

void CustomLevelSelectPanel::Describe(engine::Fields& fields) {
  fields.Add("elementTemplate", _elementTemplate);
  fields.Add("content", _content);
  fields.Add("newCustomlevelButton", _newCustomlevelButton);
}

void CustomLevelSelectPanel::Init() {
  App::SortCustomLevelsInfos();
  for (const auto& level : App::CustomLevels()) {
    _elementTemplate.Instantiate<CustomLevelScrollElement>(_content).Init(*this, level);
  }
  _newCustomlevelButton->GetNode().SetSiblingIndex(_content->Children().size());
  _newCustomlevelButton->onClick.Subscribe(this, [] { AskLevelName(BeginLevel); });
}

}  // namespace frontend
