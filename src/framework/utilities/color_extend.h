#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/color.h"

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

/// `Tinted` is a renderer or a graphic. Each has a colour of its own, which no other shares.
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

template <std::derived_from<engine::Object> Tinted>
Color SetAlpha(Tinted& tinted, float alpha) {
  return SetColor(tinted, tinted.GetColor().WithAlpha(alpha));
}

/// Takes the colour along the gradient, from one position to another. Returns the colour that it starts with.
template <class Tinted>
Color DOColor(Tinted& tinted, const Gradient& gradient, float seconds, float from = 0, float to = 1) {
  engine::TweenValue(&tinted, from, to, seconds,
                     [&tinted, gradient](float at) { tinted.SetColor(gradient.Evaluate(at)); });
  return SetColor(tinted, gradient.Evaluate(from));
}

/// "RRGGBBAA", with an alpha from 0 to 255. A channel that is no number is logged, and gives "#BE0A00".
std::string ConverterColor(const Color& color, int alpha);
/// `text` in the colour tag of a label.
std::string ConvertStringColor(std::string_view text, const Color& color);

}  // namespace ColorExtend

namespace MaterialPropertyBlockExtend {

/// Takes the colour of this one renderer from `from` to `to`.
template <class Tinted>
engine::Tween& DOColorBlock(Tinted& tinted, const engine::Color& from, const engine::Color& to, float seconds) {
  tinted.SetColor(from);
  return engine::TweenColor(tinted, to, seconds);
}

}  // namespace MaterialPropertyBlockExtend
}  // namespace framework
