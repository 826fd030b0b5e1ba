/*
 * A colour value whose arithmetic works channel by channel without clamping, so sums, differences
 * and products may leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
  }
  /// "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1 and lighter above, as opaque as before.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  // Alpha is added too: two opaque colours give an alpha of 2.
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Unlike Shaded, this scales alpha as well, so weights that add up to 1 blend two colours: white
  // times 0.5 has an alpha of 0.5.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
