#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace data {

/// A finish that renderers share: named colours and numbers, kept as an asset. A cheap handle, possibly empty; what is
/// written through one shows through all, until the run ends.
///
///     {"colors": {"_Color": "#C03020"}, "floats": {"_Rust": 0}}
class Material {
 public:
  Material() = default;
  static Material Load(std::string_view path);

  explicit operator bool() const { return _properties != nullptr; }
  bool operator==(const Material&) const = default;
  /// The last piece of its path.
  const std::string& Name() const;

  // Null if it has no such property.
  engine::Color* FindColor(std::string_view property) const;
  float* FindFloat(std::string_view property) const;

  /// "_Color", gone brown by the fraction "_Rust".
  engine::Color Tint() const;
  const engine::Object* TweenTarget() const;

 private:
  struct Properties;

  Properties* _properties = nullptr;  ///< Lives in a slot.
};

/// A sprite that takes its colour from a material.
class MaterialRenderer : public engine::SpriteRenderer {
 public:
  void Describe(engine::Fields& fields) override;
  void LateUpdate() override;

  Material material;
};

}  // namespace data
