#pragma once

#include "frontend/menu/base_menu_screen.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace frontend {

class ListField;

/// The choice of the two colours and the background element of all levels. A choice holds at once, and is saved when
/// the screen hides, or when the game goes to the background or is closed on it.
class CustomizationScreen : public BaseMenuScreen {
 public:
  void ShowScreen(Action onShowStart) override;
  void HideScreen(Action onHideEnd) override;
  void OnApplicationPause(bool paused) override {
    if (paused) SaveChoices();
  }
  void OnApplicationQuit() override { SaveChoices(); }
  /// Gives the preview's background elements their picture and their shades.
  void SetParallax();

  void Describe(engine::Fields& fields) override;

 private:
  static void SaveChoices();
  void OnBackGroundChanged(int value);
  void OnGroundChanged(int value);
  void OnElementChanged(int value);

  engine::Ref<engine::Image> _backGround;
  engine::Ref<engine::Image> _ground;
  engine::Ref<engine::Node> _parallax;
  engine::Ref<ListField> _backGroundField;
  engine::Ref<ListField> _groundField;
  engine::Ref<ListField> _elementField;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Node> _level;
  bool _isListening = false;
};

}  // namespace frontend
