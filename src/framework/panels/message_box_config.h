#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/utilities/callback.h"

namespace framework {

/// What a message box shows besides its text, and what it calls. An action may leave out its parameters.
struct MessageBoxConfig {
  /// Gets the input's text.
  using ButtonAction = Callback<const std::string&>;
  /// Gets false for the cancel button and true for the others, and the input's text.
  using HideAction = Callback<bool, const std::string&>;
  using Self = MessageBoxConfig;

  Self& SetCancelButton(bool isEnabled) { return Set(CancelButton, isEnabled); }
  Self& SetAdditionalButton(bool isEnabled) { return Set(AdditionalButton, isEnabled); }
  Self& SetInputField(bool isEnabled) { return Set(InputField, isEnabled); }
  Self& SetOkButtonText(std::string text) { return Set(OkButtonText, text); }
  Self& SetCancelButtonText(std::string text) { return Set(CancelButtonText, text); }
  Self& SetAdditionalButtonText(std::string text) { return Set(AdditionalButtonText, text); }
  Self& SetDefaultInputText(std::string text) { return Set(DefaultInputText, text); }
  Self& SetOkAction(ButtonAction action) { return Set(OkAction, action); }
  Self& SetCancelAction(ButtonAction action) { return Set(CancelAction, action); }
  Self& SetAdditionalAction(ButtonAction action) { return Set(AdditionalAction, action); }
  Self& SetOnShowStartAction(Callback<> action) { return Set(OnShowStartAction, action); }
  Self& SetOnShowEndAction(Callback<> action) { return Set(OnShowEndAction, action); }
  Self& SetOnHideStartAction(HideAction action) { return Set(OnHideStartAction, action); }
  Self& SetOnHideEndAction(HideAction action) { return Set(OnHideEndAction, action); }
  Self& SetOnEscapeAction(Callback<> action) { return Set(OnEscapeAction, action); }
  Self& SetKeepClearOf(std::vector<engine::Rect> screenAreas) { return Set(KeepClearOf, screenAreas); }

  bool CancelButton = false;
  bool AdditionalButton = false;
  bool InputField = false;
  std::string OkButtonText;      ///< "Okie" if empty.
  std::string CancelButtonText;  ///< "Cancel" if empty.
  std::string AdditionalButtonText;
  std::string DefaultInputText;  ///< The placeholder of the empty input.

  // A button's action runs at once, while the box is still hiding. Open the next box from `OnHideEndAction`.
  ButtonAction OkAction;
  ButtonAction CancelAction;
  ButtonAction AdditionalAction;
  Callback<> OnShowStartAction;
  Callback<> OnShowEndAction;
  HideAction OnHideStartAction;  ///< Kept for the caller; the box does not run it.
  HideAction OnHideEndAction;
  /// The only action that runs when Escape closes the box: for undoing what was done in order to show it.
  Callback<> OnEscapeAction;
  /// Parts of the screen in pixels, such as a crash, that the card stands beside where there is room.
  std::vector<engine::Rect> KeepClearOf;

 private:
  template <class T>
  Self& Set(T& member, T& value) {
    member = std::move(value);
    return *this;
  }
};

}  // namespace framework
