/*
 * Turns the widgets' input into events and speed changes for the item last given to SetItem.
 * Cloning and deleting are only announced, while the speed is written straight to the item.
 */
#include "editor/panels/level_editor_item_properties_panel.h"

#include <fmt/core.h>

#include "framework/localisation/sl.h"

namespace editor {

void LevelEditorItemPropertiesPanel::Describe(engine::Fields& fields) {
  fields.Add("slider", _slider);
  fields.Add("sliderText", _sliderText);
  fields.Add("cloneButton", _cloneButton);
  fields.Add("deleteButton", _deleteButton);
}

void LevelEditorItemPropertiesPanel::Awake() {
  _cloneButton->onClick.Subscribe(this, [this] { OnCloneItemClicked.Raise(); });
  _deleteButton->onClick.Subscribe(this, [this] { OnDeleteItemClicked.Raise(); });
  _slider->onMoved.Subscribe(this, &LevelEditorItemPropertiesPanel::OnSliderMoved);
}

void LevelEditorItemPropertiesPanel::SetItem(gameplay::LevelItem& item) {
  _item = &item;
  // A top speed of 0 marks an item without a speed, which leaves nothing to show or set.
  _slider->GetNode().SetActive(item.MaxSpeed() != 0);
  if (item.MaxSpeed() == 0) return;
  _slider->SetRange(float(-item.MaxSpeed()), float(item.MaxSpeed()));
  // Setting the value quietly keeps OnSliderMoved from writing to an item that was merely
  // selected.
  _slider->SetValueWithoutNotify(float(item.CurrentSpeed()));
  ShowSpeed();
}

void LevelEditorItemPropertiesPanel::OnSliderMoved(float value) {
  if (!_item) return;
  _item->SetCurrentSpeed(engine::TruncateToInt(value));
  // The text is read back from the item, so it shows the whole number that was stored and not the
  // slider's fraction.
  ShowSpeed();
}

void LevelEditorItemPropertiesPanel::ShowSpeed() const {
  _sliderText->SetText(fmt::format("{} {}", framework::Sl::GetValue("SPEED:"), _item->CurrentSpeed()));
}

}  // namespace editor
