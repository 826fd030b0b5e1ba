/*
 * Computes colours from gradients, writes them as text and animates them on renderers. Both
 * animations put the starting colour on at once and leave the rest to a tween. One paints the
 * renderer's own material, the other an entry of its property block.
 */
#include "framework/utilities/color_extend.h"

#include "engine/core/log.h"
#include "engine/render/picture.h"

namespace framework {

engine::Color Gradient::Evaluate(float position) const {
  if (keys.empty()) return engine::kWhite;
  // Finds the first key beyond the position, so a position right on a key counts from that key on.
  // The two keys therefore differ in position, and the division below never has a zero divisor.
  // With keys at 0.2 and 0.6, position 0.3 gives a share of 0.25.
  const auto next = std::ranges::upper_bound(keys, position, {}, &Key::position);
  if (next == keys.begin()) return next->color;
  const Key& last = next[-1];
  if (next == keys.end()) return last.color;
  return engine::Lerp(last.color, next->color, (position - last.position) / (next->position - last.position));
}

namespace ColorExtend {

Color DOColor(MaterialRenderer& renderer, const Gradient& gradient, float seconds, float from, float to) {
  // The gradient is copied because the tween still needs it after this call.
  const auto paint = [material = renderer.OwnMaterial(), gradient](float position) {
    return SetColor(material, gradient.Evaluate(position));
  };
  engine::TweenValue(&renderer, from, to, seconds, paint);
  return paint(from);
}

std::string ConverterColor(const Color& color, int alpha) {
  // One NaN channel makes the whole sum NaN. Alpha is not looked at, since it is replaced below.
  if (std::isnan(color.r + color.g + color.b)) {
    engine::LogError("RGBConverter: a channel is not a number\n{}", __func__);
    return "#BE0A00";
  }
  const engine::Pixel bytes = engine::Pixel::From(color.WithAlpha(float(alpha) / 255));
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::string ConvertStringColor(std::string_view text, const Color& color) {
  return fmt::format("<color=#{}>{}</color>", ConverterColor(color, 255), text);
}

}  // namespace ColorExtend

engine::Tween& MaterialPropertyBlockExtend::DOColorBlock(MaterialRenderer& renderer, const std::string& property,
                                                         const engine::Color& from, const engine::Color& to,
                                                         float seconds) {
  // Holds the renderer by reference, so it must not run once the renderer is gone.
  const auto paint = [&renderer, property](const engine::Color& color) { renderer.propertyBlock[property] = color; };
  paint(from);
  return engine::TweenValue(&renderer, from, to, seconds, paint);
}

}  // namespace framework
