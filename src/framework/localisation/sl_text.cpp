/*
 * Looks the key up through Sl and hands the result to the label on its node, which is sought only
 * when the key is not empty.
 */
#include "framework/localisation/sl_text.h"

#include "engine/ui/label.h"
#include "framework/localisation/sl.h"

namespace framework {

void SlText::SetValue(std::string_view languageId, std::string_view key) {
  if (!key.empty()) RequireComponent<engine::Label>().SetText(Sl::GetValue(languageId, key));
}

void SlText::Describe(engine::Fields& fields) {
  SlItem::Describe(fields);
  fields.Add("useDifferentFonts", _useDifferentFonts);
  fields.Add("fonts", _fonts);
}

}  // namespace framework
