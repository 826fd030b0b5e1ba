/*
 * Lets the user move, turn and scale one selected item by handles on a frame that lies over it.
 * Pressing a handle sets its mode, records the item and pointer in Grab, and raises a flag that
 * holds until the release. LateUpdate works from that record and not from the frame before, so
 * small errors do not add up during a drag. FollowItem then fits the frame to the item. Show and
 * Hide choose the item; with none, presses and LateUpdate do nothing.
 */
#include "editor/gizmo/selected_item_panel.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace editor {
namespace {

constexpr float kLeastSize = 1;        ///< An item stays larger than this both ways.
constexpr float kSnapSlack = 1.0001f;  ///< So that rounding does not drop an item that is on a step to the one before.

}  // namespace

void SelectedItemPanel::Describe(engine::Fields& fields) {
  fields.Add("cameraScrollAndZoom", _cameraScrollAndZoom);
  fields.Add("selectedButton", _selectedButton);
  fields.Add("rotators", _rotators);
  fields.Add("rotatorButton", _rotatorButton);
  fields.Add("snapRotatorButton", _snapRotatorButton);
  fields.Add("scalers", _scalers);
  fields.Add("scalerRButton", _scalerRButton);
  fields.Add("scalerLButton", _scalerLButton);
  fields.Add("scalerUButton", _scalerUButton);
  fields.Add("scalerDButton", _scalerDButton);
  fields.Add("rotationSnap", _rotationSnap);
}

void SelectedItemPanel::Awake() {
  _canvas = GetNode().GetComponentInParent<engine::Canvas>();
  Wire(*_selectedButton, _canMove);
  // The two turning handles share one flag and the four scaling handles another; what a press
  // prepares tells them apart.
  Wire(*_rotatorButton, _canRotate, [this] { _isSnapping = false; });
  Wire(*_snapRotatorButton, _canRotate, [this] { _isSnapping = true; });
  Wire(*_scalerRButton, _canScale, [this] { _scalerDir = ScalerDir::Right; });
  Wire(*_scalerLButton, _canScale, [this] { _scalerDir = ScalerDir::Left; });
  Wire(*_scalerUButton, _canScale, [this] { _scalerDir = ScalerDir::Up; });
  Wire(*_scalerDButton, _canScale, [this] { _scalerDir = ScalerDir::Down; });
}

// Late, so that the camera has moved and the frame does not trail behind its item.
void SelectedItemPanel::LateUpdate() {
  if (!_levelItem) return;
  if (_canRotate) Rotate();
  if (_canScale) Scale();
  engine::Node& item = _levelItem->GetNode();
  // Worked out after Scale, which moves the item itself: unless the frame is dragged, the position
  // found here is only clamped.
  const glm::vec2 target = _canMove ? GetMousePosition() + _lastPos - _lastMousePos : item.Position2();
  item.SetPosition(_cameraScrollAndZoom->ClampToScrollArea(target));
  FollowItem();
}

void SelectedItemPanel::Show(gameplay::LevelItem& item) {
  _levelItem = &item;
  _canMove = _canRotate = _canScale = false;  // Another finger may still hold a handle of the item before.
  GetNode().SetActive(true);
  _rotators->SetActive(item.IsRotatable());
  _scalers->SetActive(item.IsScalable());
}

void SelectedItemPanel::Hide() {
  _levelItem = nullptr;
  GetNode().SetActive(false);
}

glm::vec2 SelectedItemPanel::GetMousePosition() const {
  return _cameraScrollAndZoom->Camera().ScreenToWorld(engine::Input::PointerPosition());
}

float SelectedItemPanel::GetCoeff() const {
  // By the screen and not by the canvas's rectangle, of which a banner may take a strip.
  const float height = float(engine::Screen::Height()) / _canvas->ScaleFactor();
  // An orthographic size is half the view's height. With a height of 1080 canvas units and a size
  // of 5, a world unit spans 108 canvas units.
  return height / 2 / _cameraScrollAndZoom->Camera().OrthographicSize();
}

void SelectedItemPanel::Wire(framework::MyButton& handle, bool& isHeld, std::function<void()> prepare) {
  handle.AddOnDownListener([this, &isHeld, prepare] {
    if (!_levelItem) return;
    if (prepare) prepare();
    Grab();
    isHeld = true;
  });
  handle.AddOnUpListener([&isHeld] { isHeld = false; });
}

void SelectedItemPanel::Grab() {
  const engine::Node& item = _levelItem->GetNode();
  _lastPos = item.Position2();
  _lastScale = item.LocalScale();
  _lastMousePos = GetMousePosition();
  // An item at 30 degrees grabbed from 50 gives 20. When the pointer has gone round to 80, Rotate
  // takes the 20 off and sets 60, so the item does not jump at the press.
  _angleShift = PointerAngle() - item.Angle();
}

float SelectedItemPanel::PointerAngle() const {
  return engine::AngleOf(GetMousePosition() - _levelItem->GetNode().Position2());
}

void SelectedItemPanel::Rotate() const {
  const float angle = engine::DeltaAngle(_angleShift, PointerAngle());
  const auto snap = float(_rotationSnap);
  // Truncation steps towards zero: with a snap of 15, an angle of 44 gives 30 and -44 gives -30.
  _levelItem->GetNode().SetAngle(_isSnapping ? snap * std::trunc(angle / snap * kSnapSlack) : angle);
}

void SelectedItemPanel::Scale() const {
  engine::Node& item = _levelItem->GetNode();
  const bool isSideways = _scalerDir == ScalerDir::Right || _scalerDir == ScalerDir::Left;
  const float sign = _scalerDir == ScalerDir::Right || _scalerDir == ScalerDir::Up ? 1 : -1;
  const glm::vec2 ownAxis = isSideways ? glm::vec2(1, 0) : glm::vec2(0, 1);
  const glm::vec2 outwards = engine::Rotate(ownAxis * sign, item.Angle());

  const float growth = glm::dot(GetMousePosition() - _lastMousePos, outwards);
  // The item's scale is its size. Dragging the right side of an item 4 wide by 2 outwards makes it
  // 6 wide, and the centre moves by 1, which leaves the left side in place. With IsAspect the
  // other axis also grows by 2.
  const glm::vec2 scale = _lastScale + growth * (_levelItem->IsAspect() ? glm::vec2(1) : ownAxis);
  // Leaving before either call keeps the last size and position that fitted.
  if (scale.x <= kLeastSize || scale.y <= kLeastSize) return;
  item.SetPosition(_lastPos + outwards * growth / 2.f);  // The opposite side stays where it is.
  item.SetLocalScale(scale);
}

void SelectedItemPanel::FollowItem() const {
  const engine::Node& item = _levelItem->GetNode();
  engine::Node& frame = _selectedButton->GetNode();
  engine::RectTransform::Of(frame).SetSize(item.Scale() * GetCoeff());
  frame.SetPosition(_cameraScrollAndZoom->Camera().WorldToScreen(item.Position2()));
  frame.SetAngle(item.Angle());
}

}  // namespace editor
