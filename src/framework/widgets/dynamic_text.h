#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Tween;
}  // namespace engine

namespace framework {

/// A label that counts to each new number and swells for a moment as it sets off, whatever the time scale.
class DynamicText : public engine::Component {
 public:
  /// The number that it is counting to.
  int Value() const { return _value; }
  void SetValue(int value);
  /// The number shown at this moment.
  int CurrentValue() const { return _currentValue; }
  void SetCurrentValue(int value);
  /// Shows `value` at once.
  void Clear(int value);

  /// Seconds that a count takes.
  float ChangeTime() const { return _changeTime; }

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  void Pulse();

  float _changeTime = 1;
  engine::Ease _easeType = engine::Ease::OutExpo;
  bool _isScaleChange = true;
  float _scaleChangeTime = 0.5f;  ///< Each half of the pulse takes a quarter of this.
  float _scaleChangeValue = 1.25f;

  int _value = 0;
  int _currentValue = 0;
  engine::Label* _text = nullptr;  ///< Null until the component has woken.
  glm::vec2 _originScale{1};
  engine::Ref<engine::Tween> _pulse;
};

}  // namespace framework
