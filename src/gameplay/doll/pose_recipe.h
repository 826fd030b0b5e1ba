#pragma once

#include <optional>
#include <string>

#include "engine/scene/fields.h"

namespace gameplay {

/// A pose as it is written. Angles are degrees, anticlockwise, from the figure standing straight and facing right.
///
///     {
///       "hip": [0, 2.3], "lean": -20,                 where the pelvis is, and its angle in the world
///       "joints": {"spine2": -10, "legLU": 80},       each part against the one that it hangs from
///       "reach": {"handR": [1.5, 3], "ankleL": [1, 1]},   bends that arm or leg until it gets there
///       "level": {"footL": 0},                        angles in the world, set last
///       "arrow": {"part": "spine2", "angle": 15}      the launch push and its direction
///     }
class PoseRecipe {
 public:
  void Describe(engine::Fields& fields);

  /// Poses a figure whose parts are still nested. Throws if a point is out of reach or a joint beyond its limits.
  void ApplyTo(engine::Node& mannequin) const;

 private:
  struct Arrow {
    void Describe(engine::Fields& fields);

    std::string part;
    float angle = 0;
  };

  glm::vec2 _hip{0};
  float _lean = 0;
  engine::Value _joints = engine::Value::Members();
  engine::Value _reach = engine::Value::Members();
  engine::Value _level = engine::Value::Members();
  std::optional<Arrow> _arrow;
};

}  // namespace gameplay
