#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A number in a range, set by pressing or dragging along a horizontal track: the parent of its handle or fill.
class Slider : public Selectable {
 public:
  Slider() { SetTransition(Transition::Tint); }

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  /// Brings the value into the range, without notice.
  void SetRange(float min, float max);

  Event<float> onValueChanged;
  /// Only for the changes that the player makes.
  Event<float> onMoved;

  void Describe(Fields& fields) override;
  void Arrange() override;
  bool TakesDrags() const override { return IsInteractable(); }
  bool IsCatching() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  RectTransform& Track() const;

  float _minValue = 0;
  float _maxValue = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
};

}  // namespace engine
