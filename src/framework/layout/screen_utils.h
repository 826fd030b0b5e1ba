#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace framework {

enum class ScreenOrientation { Portrait, Landscape };

struct UIScreenRect {
  glm::vec2 size{-1};
  glm::vec2 position{-1};
  glm::vec2 ratio{-1};  ///< The screen's sides in lowest terms, such as (16, 9).
};

/// Watches the UI's rectangle and tells the scene which class of aspect ratio it has.
class ScreenUtils : public engine::Component {
 public:
  static void StartService();
  static ScreenOrientation CurrentOrientation();
  static const UIScreenRect& UiScreenRect();
  /// Also logs it.
  static float DeviceDiagonalSizeInInches();
  /// The greatest common divisor.
  static int Factor(int a, int b);

  /// The long side over the short one.
  float ScreenRatio() const { return _screenRatio; }
  /// The scale factor of the current aspect class. Asking for it raises that class's event.
  float ScaleRatio() const;

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

  engine::Event<glm::vec2> onSizeChanged;
  engine::Event<float> is43;
  engine::Event<float> is169;
  engine::Event<float> is189;
  engine::Event<float> is219;

 private:
  void UpdateScreenRecord();

  engine::Ref<engine::RectTransform> _uiRectTransform;
  engine::Rect _uiRect;
  float _screenRatio = 1.78f;
};

}  // namespace framework
