/*
 * Fills a palette entry from a sprite and reports clicks with that sprite's name.
 */
#include "editor/panels/level_item_icon.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "framework/localisation/sl.h"

namespace editor {

void LevelItemIcon::Describe(engine::Fields& fields) {
  fields.Add("nameText", _nameText);
  fields.Add("image", _image);
}

void LevelItemIcon::SetItemIcon(const engine::Sprite& sprite) {
  if (!sprite) return;
  // The untranslated name is kept for OnClicked and Name, because the template is looked up by it;
  // only the label gets the translated capitals.
  _name = sprite.Name();
  _nameText->SetText(engine::ToUpper(framework::Sl::GetValue(_name)));
  _image->SetSprite(sprite);
  _image->SetEnabled(true);
  RequireComponent<engine::Button>().onClick.Subscribe(this, [this] { OnClicked.Raise(_name); });
}

}  // namespace editor
