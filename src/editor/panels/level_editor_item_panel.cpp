/*
 * Builds a palette of clickable icons and slides it sideways. Each icon is made from one template
 * and passes its clicks on through OnItemChosen, so listeners need only this panel. The slide
 * distance is measured once in Start and used by every later slide.
 */
#include "editor/panels/level_editor_item_panel.h"

#include "editor/panels/level_item_icon.h"
#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/level/level_item.h"

namespace editor {
namespace {

constexpr float kSlideTime = 0.35f;
constexpr float kButtonAngleWhenShown = -180;

}  // namespace

void LevelEditorItemPanel::Describe(engine::Fields& fields) {
  fields.Add("itemsParent", _itemsParent);
  fields.Add("item", _item);
  fields.Add("showHideButton", _showHideButton);
}

void LevelEditorItemPanel::Start() {
  _width = engine::RectTransform::Of(GetNode()).Size().x;
  _showHideButton->onClick.Subscribe(this, &LevelEditorItemPanel::Slide);
}

void LevelEditorItemPanel::AddItemIcon(const gameplay::LevelItem& itemTemplate) {
  auto& icon = _item.Instantiate<LevelItemIcon>(_itemsParent);
  icon.SetItemIcon(engine::Sprite::Find("LevelEditorItemsIcons/" + itemTemplate.Name()));
  icon.OnClicked.Subscribe(this, [this](const std::string& name) { OnItemChosen.Raise(name); });
}

void LevelEditorItemPanel::Slide() {
  _isShown = !_isShown;
  // The shift is added to the present position, so a click in mid-slide would start from a halfway
  // point and leave the panel off its mark. The button comes back only when its own turn ends.
  _showHideButton->SetInteractable(false);
  engine::RectTransform& rect = engine::RectTransform::Of(GetNode());
  // With a width of 300 the first click moves the panel by -300 and the next by +300.
  const glm::vec2 shift{_isShown ? _width : -_width, 0};
  engine::TweenAnchoredPosition(rect, rect.AnchoredPosition() + shift, kSlideTime).Eased(engine::Ease::OutBack);
  engine::TweenLocalAngle(_showHideButton->GetNode(), _isShown ? kButtonAngleWhenShown : 0, kSlideTime)
      .Eased(engine::Ease::OutBack)
      .OnComplete([this] { _showHideButton->SetInteractable(true); });
}

}  // namespace editor
