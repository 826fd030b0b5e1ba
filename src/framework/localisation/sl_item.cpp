/*
 * Registers each item with Sl from waking to destruction, after showing its first text if it is
 * enabled and set to.
 */
#include "framework/localisation/sl_item.h"

#include "framework/localisation/sl.h"

namespace framework {

void SlItem::Describe(engine::Fields& fields) {
  fields.Add("key", _key);
  fields.Add("autoSetKeyValue", _autoSetKeyValue);
}

void SlItem::Awake() {
  if (Enabled() && _autoSetKeyValue) SetValue(Sl::CurrentLanguage().Id(), _key);
  Sl::AddItem(*this);
}

void SlItem::OnDestroy() { Sl::RemoveItem(*this); }

}  // namespace framework
