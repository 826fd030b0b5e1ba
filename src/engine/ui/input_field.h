#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace engine {

/// One line of text that the player types. The field that was shown or pressed last gets the keyboard.
class InputField : public Selectable {
 public:
  InputField() { SetTransition(Transition::Tint); }

  const std::string& Text() const { return _text; }
  /// Cut to the character limit.
  void SetText(std::string_view text);
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  /// Shown while the text is empty; may be null.
  Label* Placeholder() const { return _placeholder; }
  bool IsFocused() const;
  void Focus();

  /// A handler may set the text again.
  Event<const std::string&> onValueChanged;
  /// Enter was pressed.
  Event<const std::string&> onSubmit;

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override { Focus(); }
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void Type(char32_t character);
  void ShowText();

  std::string _text;
  int _characterLimit = 0;  ///< 0 for none.
  Ref<Label> _label;
  Ref<Label> _placeholder;
  double _lastEdit = 0;  ///< The caret blinks from here.
};

}  // namespace engine
