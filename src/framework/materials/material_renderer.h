#pragma once

#include <map>

#include "engine/render/sprite_renderer.h"
#include "framework/materials/material.h"

namespace framework {

/// A sprite that shows its material: the main colour, gone brown by the fraction "_Rust".
class MaterialRenderer : public engine::SpriteRenderer {
 public:
  /// Swaps `material` for a copy that no other renderer shares, unless it is that copy already. There must be one.
  const Material& OwnMaterial();

  void Describe(engine::Fields& fields) override;
  void LateUpdate() override;

  Material material;
  /// Colours that stand in for the material's of the same name, on this renderer alone.
  std::map<std::string, engine::Color, std::less<>> propertyBlock;

 private:
  Material _ownMaterial;
};

}  // namespace framework
