#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gameplay/level/level_item.h"

namespace editor {

/// Clones or deletes the selected item, and sets its speed if it has one.
class LevelEditorItemPropertiesPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;

  void SetItem(gameplay::LevelItem& item);

  engine::Event<> OnCloneItemClicked;
  engine::Event<> OnDeleteItemClicked;

 private:
  void OnSliderMoved(float value);
  void ShowSpeed() const;

  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::Label> _sliderText;  ///< Below the slider, and hidden with it.
  engine::Ref<engine::Button> _cloneButton;
  engine::Ref<engine::Button> _deleteButton;

  engine::Ref<gameplay::LevelItem> _item;
};

}  // namespace editor
