#pragma once

#include "engine/assets/template.h"
#include "engine/ui/button.h"

namespace gameplay {
class LevelItem;
}

namespace editor {

/// The palette of items, which slides off the left of the screen and back.
class LevelEditorItemPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;

  void AddItemIcon(const gameplay::LevelItem& itemTemplate);

  /// With the name of the template whose icon was clicked.
  engine::Event<const std::string&> OnItemChosen;

 private:
  void Slide();

  engine::Ref<engine::Node> _itemsParent;
  engine::Template _item;
  engine::Ref<engine::Button> _showHideButton;

  float _width = 0;
  bool _isShown = true;
};

}  // namespace editor
