#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace framework {

/// Keeps its node turning, whatever the time scale: the sign that the game is busy.
class Spinner : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("speed", _speed); }
  void Update() override {
    GetNode().SetLocalAngle(std::fmod(GetNode().LocalAngle() + _speed * engine::Time::UnscaledDeltaTime(), 360.f));
  }

 private:
  float _speed = -360;  ///< Degrees per second; negative is clockwise.
};

}  // namespace framework
