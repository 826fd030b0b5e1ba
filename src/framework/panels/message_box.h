#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/panels/message_box_config.h"

namespace engine {
class Button;
class InputField;
class Label;
class RectTransform;
}  // namespace engine

namespace framework {

class UIAnim;

/// The game's one modal dialog. It is made from the template "MessageBox" when a scene first needs it.
class MessageBox : public engine::Component {
 public:
  static engine::Ref<MessageBox>& Instance();

  /// Shows `text` as it is. A box that is on screen already just takes the new content.
  static void Show(const std::string& text, MessageBoxConfig config = {});
  /// From the start of its show to the end of its hide.
  static bool IsShowing();

  /// Closes the box as a button does, with `OnHideEndAction` at the end.
  void Hide(bool ok);

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fill(const std::string& text);
  /// In the middle, or beside what the config keeps it clear of.
  void Place();
  void Answer(bool ok, MessageBoxConfig::ButtonAction action);

  engine::Ref<UIAnim> _anim;
  engine::Ref<engine::RectTransform> _card;
  engine::Ref<engine::Label> _text;
  engine::Ref<engine::InputField> _inputField;
  engine::Ref<engine::Button> _okButton;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::Button> _additionalButton;

  MessageBoxConfig _config;
  bool _interactable = false;  ///< Cleared by the first answer, so that there is only one.
};

}  // namespace framework
