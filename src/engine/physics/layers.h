#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {

/// A set of layers; in data, a list of their names.
struct LayerMask {
  uint16_t bits = UINT16_MAX;
};
void ReadField(const Value& data, LayerMask& field, Node* at);

/// The asset "Settings/Physics".
class PhysicsSettings {
 public:
  /// Throws an `AssetError` if the asset is malformed or names more layers than a `LayerMask` holds.
  static const PhysicsSettings& Get();
  void Describe(Fields& fields);

  glm::vec2 Gravity() const { return _gravity; }
  /// Throws if there is no such layer.
  LayerMask Only(std::string_view layer) const;
  /// The layers whose colliders meet those of `layer`.
  LayerMask Partners(std::string_view layer) const;

 private:
  glm::vec2 _gravity{0};                          ///< Units per second squared.
  std::vector<std::string> _layers;               ///< At most sixteen.
  std::vector<std::vector<std::string>> _ignore;  ///< Pairs of layers that pass through each other.
};

}  // namespace engine
