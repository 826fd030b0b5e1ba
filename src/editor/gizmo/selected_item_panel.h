#pragma once

#include "editor/camera/camera_scroll_and_zoom.h"
#include "engine/ui/canvas.h"
#include "framework/widgets/my_button.h"
#include "gameplay/level/level_item.h"

namespace editor {

/// The side of an item that is being dragged.
enum class ScalerDir { Right, Left, Up, Down };

/// The gizmo: a frame over the selected item that moves it, with handles that turn and scale it.
class SelectedItemPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

  void Show(gameplay::LevelItem& item);
  void Hide();

  /// In the world.
  glm::vec2 GetMousePosition() const;
  /// Canvas units per world unit.
  float GetCoeff() const;

 private:
  /// `isHeld` is set for as long as the handle is pressed. `prepare` runs at the press.
  void Wire(framework::MyButton& handle, bool& isHeld, std::function<void()> prepare = {});
  void Grab();
  float PointerAngle() const;
  void Rotate() const;
  void Scale() const;
  void FollowItem() const;

  engine::Ref<CameraScrollAndZoom> _cameraScrollAndZoom;
  engine::Ref<framework::MyButton> _selectedButton;  ///< The frame.
  engine::Ref<engine::Node> _rotators;
  engine::Ref<framework::MyButton> _rotatorButton;
  engine::Ref<framework::MyButton> _snapRotatorButton;
  engine::Ref<engine::Node> _scalers;
  engine::Ref<framework::MyButton> _scalerRButton;
  engine::Ref<framework::MyButton> _scalerLButton;
  engine::Ref<framework::MyButton> _scalerUButton;
  engine::Ref<framework::MyButton> _scalerDButton;
  int _rotationSnap = 15;  ///< Degrees.

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<gameplay::LevelItem> _levelItem;
  bool _canMove = false;
  bool _canRotate = false;
  bool _isSnapping = false;
  bool _canScale = false;
  ScalerDir _scalerDir = ScalerDir::Right;

  // As they were when a handle was grabbed.
  glm::vec2 _lastPos{0};
  glm::vec2 _lastScale{1};
  glm::vec2 _lastMousePos{0};
  float _angleShift = 0;  ///< From the item's angle to the pointer's.
};

}  // namespace editor
