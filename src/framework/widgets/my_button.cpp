#include "framework/widgets/my_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace framework {

void MyButton::Describe(engine::Fields& fields) {
  fields.Add("button", _button);
  fields.Add("text", _text);
}

std::string MyButton::Text() const {
  const engine::Label* label = GetLabel();
  return label ? label->Text() : "";
}

void MyButton::SetText(std::string text) {
  if (engine::Label* label = GetLabel()) label->SetText(std::move(text));
}

bool MyButton::IsEnabled() const {
  const engine::Button* button = GetButton();
  return button && button->IsInteractable();
}

void MyButton::SetIsEnabled(bool isEnabled) {
  if (engine::Button* button = GetButton()) button->SetInteractable(isEnabled);
}

void MyButton::RemoveAllListeners() {
  RemoveOnClickAllListeners();
  RemoveOnUpAllListeners();
  RemoveOnDownAllListeners();
  RemoveOnEnterAllListeners();
  RemoveOnExitAllListeners();
}

// Looked up when needed, since a button is often set up while it is still hidden and has not woken.
engine::Button* MyButton::GetButton() const { return _button ? _button.Get() : GetComponent<engine::Button>(); }

engine::Label* MyButton::GetLabel() const {
  return _text ? _text.Get() : GetNode().GetComponentInChildren<engine::Label>();
}

void MyButton::Notify(const CallbackList<>& listeners) const {
  if (IsEnabled()) listeners.Run();
}

}  // namespace framework
