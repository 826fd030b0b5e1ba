#include "frontend/custom_levels/custom_level_scroll_element.h"

#include "data/records/custom_level.h"
#include "data/records/custom_levels_manager.h"
#include "data/registry/app.h"
#include "engine/ui/button.h"
#include "framework/loading/loading.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "frontend/lists/culling.h"

namespace frontend {

using data::App;

void CustomLevelScrollElement::Describe(engine::Fields& fields) {
  ScrollElement::Describe(fields);
  fields.Add("content", _content);
  fields.Add("editButton", _editButton);
  fields.Add("deleteButton", _deleteButton);
  fields.Add("invalid", _invalid);
}

void CustomLevelScrollElement::Awake() {
  ScrollElement::Awake();
  _editButton->onClick.Subscribe(this, &CustomLevelScrollElement::Edit);
  _deleteButton->onClick.Subscribe(this, &CustomLevelScrollElement::AskToDelete);
}

void CustomLevelScrollElement::Init(gameplay::IClickPerformable& owner, std::shared_ptr<data::CustomLevel> level) {
  _level = std::move(level);
  const engine::Sprite thumbnail = _level->Image ? engine::Sprite::FromPng(*_level->Image) : engine::Sprite();
  FillData(0, owner, thumbnail, _level->Name, /*price=*/0, /*isAvailable=*/true, /*isEnoughMoney=*/true,
           /*priceAds=*/0);
  _invalid->SetActive(!_level->IsValid);
  _button->SetInteractable(_level->IsValid);
}

void CustomLevelScrollElement::LateUpdate() { CullEntry(*_rectTransform, *_content); }

void CustomLevelScrollElement::Edit() {
  App::CustomLevel() = _level;
  framework::Loading::Load("4_LevelEditor");
}

void CustomLevelScrollElement::AskToDelete() {
  const auto remove = [this] {
    std::erase(App::CustomLevels(), _level);
    data::CustomLevelsManager::DeleteLevel(Name());
    data::PlayerData::RemoveLevelRecord(_level->RecordName());
    GetNode().Destroy();
  };
  framework::MessageBox::Show(framework::Sl::Format("CustomLevelDeleteDialog", Name()),
                              framework::MessageBoxConfig().SetCancelButton(true).SetOkAction(remove));
}

}  // namespace frontend
