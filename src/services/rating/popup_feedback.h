#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace framework {
class UIAnim;
}

namespace services {

/// Takes a line from a player who would rather not rate the game, and sends it to analytics as it was typed.
class PopupFeedback : public engine::Component {
 public:
  static engine::Ref<PopupFeedback>& Instance();
  /// Does nothing without a popup in the scene.
  static void ShowFeedback(int star = 0);

  void Feedback(int star);
  /// An empty text only hides the popup. The stars are not sent.
  void SubmitFeedback(int star);
  /// Only once it is fully shown.
  void Hide();

  void Describe(engine::Fields& fields) override;
  void Awake() override { Instance() = this; }

 private:
  engine::Ref<framework::UIAnim> _anim;
  engine::Ref<engine::InputField> _contentFeedback;
  engine::Ref<engine::Button> _submitFeedbackButton;
};

}  // namespace services
