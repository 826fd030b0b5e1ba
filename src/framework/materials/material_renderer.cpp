/*
 * Tints a sprite from its material at each LateUpdate, so a change to a shared material shows at
 * the next one.
 */
#include "framework/materials/material_renderer.h"

namespace framework {
namespace {

constexpr engine::Color kRustColor{0.45f, 0.25f, 0.12f, 1};

}  // namespace

const Material& MaterialRenderer::OwnMaterial() {
  // Handles compare by identity: assigning another material after a first call makes the next call
  // clone that one.
  if (material != _ownMaterial) material = _ownMaterial = material.Clone();
  return material;
}

void MaterialRenderer::Describe(engine::Fields& fields) {
  SpriteRenderer::Describe(fields);
  fields.Add("material", material);
}

void MaterialRenderer::LateUpdate() {
  if (!material) return;
  const auto standIn = propertyBlock.find(Material::kMainColor);
  const engine::Color color = standIn == propertyBlock.end() ? material.GetColor() : standIn->second;
  // A missing "_Rust" counts as 0, no rust.
  const float* rust = material.FindFloat("_Rust");
  SetColor(engine::Lerp(color, kRustColor, rust ? *rust : 0));
}

}  // namespace framework
