/*
 * Switches two faces with one state, and raises onValueChanged only when SetIsOn changes it.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields.Add("isOn", _isOn);
  fields.Add("onFace", _onFace);
  fields.Add("offFace", _offFace);
  fields.Add("onValueChanged", onValueChanged);
  fields.AddCall("SetIsOn", this, &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
  if (isOn == _isOn) return;
  SetIsOnWithoutNotify(isOn);
  onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  if (_onFace) _onFace->SetActive(isOn);
  if (_offFace) _offFace->SetActive(!isOn);
}

void Toggle::Click() {
  // Goes first, so that whatever Button::Click sets off finds the new state.
  SetIsOn(!_isOn);
  Button::Click();
}

}  // namespace engine
