#pragma once

#include "engine/ui/image.h"

namespace gameplay {

/// The launch gauge, which swings between its ends while it is charging.
class PowerBar : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override { SetValue(0); }

  /// From 0 to 1.
  float Value() const { return RequireComponent<engine::Image>().FillAmount(); }
  void SetValue(float value);

  void StartCharging();
  /// It keeps the value that it has reached.
  void StopCharging();
  bool IsCharging() const;

 private:
  float _scale = 1.25f;  ///< At full power.
  engine::Color _minColor{0.75f, 0.25f, 0.25f, 1};
  engine::Color _maxColor{0.75f, 0.75f, 0.25f, 1};
};

}  // namespace gameplay
