#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class RectTransform;
class Tween;
}  // namespace engine

namespace frontend {

/// The main screen's options button, and the drawer with the two switches that it pulls out.
class OptionsDrawer : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  void Toggle();
  void SwitchSound();
  void SwitchSlowMo();
  void ShowSwitches();

  engine::Ref<engine::Button> _optionsButton;
  engine::Ref<engine::RectTransform> _optionsButtonsTransform;  ///< Switched off while it is closed.
  engine::Ref<engine::Button> _soundButton;
  engine::Ref<engine::Node> _soundOnImage;
  engine::Ref<engine::Node> _soundOffImage;
  engine::Ref<engine::Button> _slowmoButton;
  engine::Ref<engine::Node> _slowmoOnImage;
  engine::Ref<engine::Node> _slowmoOffImage;

  engine::Ref<engine::Tween> _tween;
};

}  // namespace frontend
