#include "framework/widgets/dynamic_text.h"

#include "engine/animation/tween.h"
#include "engine/ui/label.h"

namespace framework {

void DynamicText::Describe(engine::Fields& fields) {
  fields.Add("changeTime", _changeTime);
  fields.Add("easeType", _easeType);
  fields.Add("isScaleChange", _isScaleChange);
  fields.Add("scaleChangeTime", _scaleChangeTime);
  fields.Add("scaleChangeValue", _scaleChangeValue);
}

void DynamicText::Awake() {
  _originScale = GetNode().LocalScale();
  _text = &RequireComponent<engine::Label>();
  SetCurrentValue(_value);
}

void DynamicText::SetValue(int value) {
  _value = value;
  if (!_text) return;
  engine::Tweens::Kill(this);
  // In doubles: a float cannot hold every balance, nor an int every difference between two.
  const auto show = [this](double number) { SetCurrentValue(engine::RoundToInt(number)); };
  engine::TweenValue(this, double(_currentValue), value, _changeTime, show).Eased(_easeType).Unscaled();
  if (_isScaleChange) Pulse();
}

void DynamicText::SetCurrentValue(int value) {
  _currentValue = value;
  if (_text) _text->SetText(std::to_string(value));
}

void DynamicText::Clear(int value) {
  engine::Tweens::Kill(this);
  _value = value;
  SetCurrentValue(value);
}

void DynamicText::Pulse() {
  // From the original size, or a pulse that was cut short would leave the label swollen for good.
  if (_pulse) _pulse->Kill();
  GetNode().SetLocalScale(_originScale);
  _pulse = &engine::TweenScale(GetNode(), _originScale * _scaleChangeValue, _scaleChangeTime / 4)
                .Looped(2, engine::Loop::PingPong)
                .Unscaled()
                .OwnedBy(this);
}

}  // namespace framework
