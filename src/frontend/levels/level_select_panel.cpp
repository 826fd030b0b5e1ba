#include "frontend/levels/level_select_panel.h"

#include "data/registry/app.h"

namespace frontend {

using data::App;

void LevelSelectPanel::Describe(engine::Fields& fields) {
  fields.Add("elementTemplate", _elementTemplate);
  fields.Add("content", _content);
  fields.Add("comingSoon", _comingSoon);
}

void LevelSelectPanel::Init() {
  _elements.resize(App::Levels().size());
  for (auto& element : _elements) element = &_elementTemplate.Instantiate<gameplay::ScrollElement>(_content);
  _comingSoon->SetSiblingIndex(_content->Children().size());
  UpdateElements();
}

void LevelSelectPanel::UpdateElements() {
  for (size_t i = 0; i < _elements.size(); ++i) {
    const data::CatalogueItem& level = App::Levels()[i];
    _elements[i]->FillData(int(i), *this, level.sprite(), level.name, level.price(),
                           data::PlayerData::GetItemBuyStatus(level.name),
                           App::UserData().Coins.Value() >= level.price(), level.ads());
  }
}

}  // namespace frontend
