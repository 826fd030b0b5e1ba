#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace gameplay {

/// Bursts of particles of one strength, in the form in which replays carry them: "0.5_1;2;0_3;4;0".
struct Effect {
  /// None if the text is empty or malformed.
  static std::optional<Effect> Parse(std::string_view text);
  std::string ToString() const;

  /// Emits from the registered emitter of that name. False if there is none.
  bool Show(std::string_view emitter) const;
  /// Shows what `text` describes, if anything.
  static void Show(std::string_view emitter, std::string_view text);

  float strength = 0;
  std::vector<glm::vec3> points;
};

}  // namespace gameplay
