/*
 * Turns typed characters into text and shows it in a label, with the placeholder while it is
 * empty. One singleton holds the field that has the focus, so focusing one field takes it from
 * another. Update passes each character to Type, which edits a copy and hands it to SetText, where
 * the limit is applied and listeners are told.
 */
#include "engine/ui/input_field.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/singleton.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;  ///< Seconds.

}  // namespace

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("text", _text);
  fields.Add("characterLimit", _characterLimit);
  fields.Add("label", _label);
  fields.Add("placeholder", _placeholder);
  fields.Add("onValueChanged", onValueChanged);
  fields.Add("onSubmit", onSubmit);
}

// `_label` must be set by now; only the placeholder may be missing.
void InputField::Awake() {
  // Typing runs on along one line at one size, and the line scrolls to keep its end in view.
  TextStyle style = _label->Style();
  style.richText = style.wrap = false;
  style.minSize = 0;
  _label->SetStyle(style);
  _label->KeepEndInView(true);
  ShowText();
}

void InputField::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // The limit counts decoded characters, not bytes, so the cut never splits a UTF-8 sequence.
  if (_characterLimit > 0 && int(characters.size()) > _characterLimit) characters.resize(_characterLimit);
  const std::string kept = EncodeUtf8(characters);
  // Unchanged text raises nothing, so a handler that sets the same text again does not loop.
  if (std::exchange(_text, kept) == kept) return;
  ShowText();
  onValueChanged.Raise(kept);
}

bool InputField::IsFocused() const { return Singleton<InputField>() == this && IsInteractable(); }

void InputField::Focus() {
  Singleton<InputField>() = this;
  _lastEdit = Time::UnscaledTime();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) Focus();
}

void InputField::Update() {
  if (IsFocused()) {
    for (const char32_t character : DecodeUtf8(Input::TypedText())) Type(character);
  }
  // Counted from the last edit, the caret shows at 0.3 seconds, is gone at 0.7 and is back at 1.2.
  // Each key restarts this, so it stays visible during typing.
  _label->ShowCaret(IsFocused() && std::fmod(Time::UnscaledTime() - _lastEdit, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::Type(char32_t character) {
  _lastEdit = Time::UnscaledTime();
  // The handler gets a copy, which holds still if it sets the field's text.
  if (character == '\n') return onSubmit.Raise(std::string(_text));
  std::u32string characters = DecodeUtf8(_text);
  if (character == '\b' && !characters.empty()) characters.pop_back();
  if (character >= ' ') characters += character;
  SetText(EncodeUtf8(characters));
}

void InputField::ShowText() {
  _label->SetText(_text);
  if (_placeholder) _placeholder->SetEnabled(_text.empty());
}

}  // namespace engine
