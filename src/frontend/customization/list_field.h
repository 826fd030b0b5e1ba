#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace frontend {

/// Steps a whole number between two bounds, both included.
class ListField : public engine::Component {
 public:
  int Value() const { return _value; }
  /// Clamps it. `ValueChanged` is raised even if it stays the same.
  void SetValue(int value);
  void Next() { SetValue(IsLoop && _value >= _maxValue ? _minValue : _value + 1); }
  void Prev() { SetValue(IsLoop && _value <= _minValue ? _maxValue : _value - 1); }

  // A bound that passes the value takes it along.
  int MinValue() const { return _minValue; }
  void SetMinValue(int value);
  int MaxValue() const { return _maxValue; }
  void SetMaxValue(int value);
  /// The value's text, before `TextValueProcessor` has had it.
  const std::string& TextValue() const { return _textValue; }

  void Describe(engine::Fields& fields) override;
  void Awake() override;

  // These show from the next `SetValue` on.
  bool IsLoop = false;
  std::vector<std::string> TextValues;  ///< Shown in place of the numbers, from the minimum up.
  std::function<std::string(const std::string&)> TextValueProcessor;
  bool IsUseColors = false;  ///< Colours the label along a ramp.
  engine::Color MinColor = engine::kWhite;
  engine::Color MaxColor = engine::kWhite;

  engine::Event<int> ValueChanged;

 private:
  void Init();

  engine::Ref<engine::Button> _prevButton;  ///< Optional, like the next.
  engine::Ref<engine::Button> _nextButton;
  engine::Ref<engine::Label> _valueText;
  int _minValue = 1;
  int _maxValue = 10;

  bool _isInited = false;
  int _value = 0;
  engine::Color _color;  ///< The label's own.
  std::string _textValue;
};

}  // namespace frontend
