#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace editor {

/// One entry of the palette.
class LevelItemIcon : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The sprite bears the name of the item's template. Without one the icon stays empty and inert.
  void SetItemIcon(const engine::Sprite& sprite);
  const std::string& Name() const { return _name; }

  engine::Event<const std::string&> OnClicked;

 private:
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Image> _image;
  std::string _name;
};

}  // namespace editor
