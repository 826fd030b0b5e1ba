#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "framework/materials/material_renderer.h"

namespace framework {

/// Colours along a line from 0 to 1.
struct Gradient {
  struct Key {
    float position;
    engine::Color color;
  };

  /// White without keys.
  engine::Color Evaluate(float position) const;

  std::vector<Key> keys;  ///< In rising order.
};

/// `Tinted` is a renderer, a graphic or a material.
namespace ColorExtend {

using engine::Color;

/// A negative alpha makes the colour opaque.
inline Color SetAlpha(const Color& color, float alpha) { return color.WithAlpha(alpha < 0 ? 1 : alpha); }
/// The same from 0 to 255.
inline Color SetAlpha(const Color& color, int alpha) { return SetAlpha(color, float(alpha) / 255); }

template <class Tinted>
Color GetColor(const Tinted& tinted) {
  return tinted.GetColor();
}

template <class Tinted>
Color SetColor(Tinted& tinted, const Color& color) {
  tinted.SetColor(color);
  return color;
}

template <class Tinted>
auto SetAlpha(Tinted& tinted, float alpha) -> decltype(Color(tinted.GetColor())) {
  return SetColor(tinted, tinted.GetColor().WithAlpha(alpha));
}

/// Writes the material that it shares with others.
inline Color SetColor(MaterialRenderer& renderer, const Color& color) { return SetColor(renderer.material, color); }
/// Writes a copy of its own.
inline Color SetAlpha(MaterialRenderer& renderer, float alpha) { return SetAlpha(renderer.OwnMaterial(), alpha); }

/// Takes the colour of the renderer's own material along the gradient, from one position to another. Returns the colour
/// that it starts with.
Color DOColor(MaterialRenderer& renderer, const Gradient& gradient, float seconds, float from = 0, float to = 1);

/// "RRGGBBAA", with an alpha from 0 to 255. A channel that is no number is logged, and gives "#BE0A00".
std::string ConverterColor(const Color& color, int alpha);
/// `text` in the colour tag of a label.
std::string ConvertStringColor(std::string_view text, const Color& color);

}  // namespace ColorExtend

namespace MaterialPropertyBlockExtend {

/// Takes a colour of this one renderer from `from` to `to`, and leaves its material as it is.
engine::Tween& DOColorBlock(MaterialRenderer& renderer, const std::string& property, const engine::Color& from,
                            const engine::Color& to, float seconds);

}  // namespace MaterialPropertyBlockExtend
}  // namespace framework
