#include "frontend/customization/list_field.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace frontend {

void ListField::Describe(engine::Fields& fields) {
  fields.Add("prevButton", _prevButton);
  fields.Add("nextButton", _nextButton);
  fields.Add("valueText", _valueText);
  fields.Add("minValue", _minValue);
  fields.Add("maxValue", _maxValue);
  fields.Add("loop", IsLoop);
  fields.Add("textValues", TextValues);
  fields.Add("useColors", IsUseColors);
  fields.Add("minColor", MinColor);
  fields.Add("maxColor", MaxColor);
}

void ListField::Awake() {
  if (_prevButton) _prevButton->onClick.Subscribe(this, &ListField::Prev);
  if (_nextButton) _nextButton->onClick.Subscribe(this, &ListField::Next);
  Init();
}

void ListField::Init() {
  if (std::exchange(_isInited, true)) return;
  _color = _valueText->GetColor();
  if (IsUseColors) _valueText->SetColor(MinColor);
}

void ListField::SetValue(int value) {
  Init();
  _value = std::max(std::min(value, _maxValue), _minValue);
  if (_nextButton) _nextButton->SetInteractable(IsLoop || _value != _maxValue);
  if (_prevButton) _prevButton->SetInteractable(IsLoop || _value != _minValue);

  const int steps = _value - _minValue;
  _textValue = steps < std::ssize(TextValues) ? TextValues[size_t(steps)] : std::to_string(_value);
  _valueText->SetText(TextValueProcessor ? TextValueProcessor(_textValue) : _textValue);
  const float along = float(steps) / float(std::max(_maxValue - _minValue, 1));
  _valueText->SetColor(IsUseColors ? engine::Lerp(MinColor, MaxColor, along) : _color);
  ValueChanged.Raise(_value);
}

void ListField::SetMinValue(int value) {
  _minValue = value;
  if (_value < value) SetValue(value);
}

void ListField::SetMaxValue(int value) {
  _maxValue = value;
  if (_value > value) SetValue(value);
}

}  // namespace frontend
