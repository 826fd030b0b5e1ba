/*
 * Holds a number within a range and shows it by the horizontal anchors of a fill and a handle,
 * which move at the next Arrange rather than on a set. Drags go through SetValue, so a change
 * raises onValueChanged first and onMoved after it.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("minValue", _minValue);
  fields.Add("maxValue", _maxValue);
  fields.Add("value", _value);
  fields.Add("wholeNumbers", _wholeNumbers);
  fields.Add("fill", _fill);
  fields.Add("handle", _handle);
  fields.Add("onValueChanged", onValueChanged);
  fields.Add("onMoved", onMoved);
  fields.AddCall("SetValue", this, &Slider::SetValue);
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounds before it clamps, so the ends win; a NaN comes out as the lower end.
  _value = std::fmin(std::fmax(_wholeNumbers ? std::round(value) : value, _minValue), _maxValue);
}

void Slider::SetRange(float min, float max) {
  _minValue = min;
  _maxValue = max;
  SetValueWithoutNotify(_value);
}

void Slider::Arrange() {
  const float fraction = Clamp01((_value - _minValue) / (_maxValue - _minValue));
  if (_fill) _fill->SetAnchors({0, _fill->AnchorMin().y}, {fraction, _fill->AnchorMax().y});
  if (_handle) _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  RectTransform& track = Track();
  const Rect area = track.Area();
  const float before = _value;
  // On a track from x 100 that is 200 wide, a pointer at 250 gives 0.75, which in a range of 0 to
  // 10 asks for 7.5.
  SetValue(Lerp(_minValue, _maxValue, Clamp01((track.FromScreen(event.position).x - area.min.x) / area.Width())));
  if (_value != before) onMoved.Raise(_value);
}

RectTransform& Slider::Track() const {
  const RectTransform* part = _handle ? _handle : _fill;
  return part ? RectTransform::Of(*part->GetNode().Parent()) : GetRect();
}

}  // namespace engine
