#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {
class Object;
}

namespace framework {

/// A finish that renderers share: named colours and numbers, kept as an asset. A cheap handle, possibly empty; what is
/// written through one shows through all, until the run ends.
///
///     {"colors": {"_Color": "#C03020"}, "floats": {"_Rust": 0}}
class Material {
 public:
  static constexpr std::string_view kMainColor = "_Color";

  Material() = default;
  static Material Load(std::string_view path);
  /// One with the same values, which nothing else shares.
  Material Clone() const;

  explicit operator bool() const { return _properties != nullptr; }
  bool operator==(const Material&) const = default;
  /// The last piece of its path.
  const std::string& Name() const;

  // Null if it has no such property.
  engine::Color* FindColor(std::string_view property) const;
  float* FindFloat(std::string_view property) const;

  /// The main colour; white if it has none.
  engine::Color GetColor() const;
  void SetColor(const engine::Color& color) const;
  const engine::Object* TweenTarget() const;

 private:
  struct Properties;

  std::shared_ptr<Properties> _properties;
};

}  // namespace framework
