#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(const Color& color);
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. As in image files, and unlike the screen, row 0 is the top one.
class Picture {
 public:
  /// The longest side that is decoded: a few bytes of PNG can otherwise ask for gigabytes.
  static constexpr int kMaxDecodedSide = 4096;

  Picture() = default;
  explicit Picture(glm::ivec2 size, Pixel fill = {});

  /// The size that a PNG declares; none if the bytes are no PNG or the picture is too large.
  static std::optional<glm::ivec2> PngSize(std::span<const std::uint8_t> png);
  static std::optional<Picture> DecodePng(std::span<const std::uint8_t> png);
  std::vector<std::uint8_t> EncodePng() const;

  glm::ivec2 Size() const { return _size; }
  bool Empty() const { return _pixels.empty(); }
  Pixel& At(int x, int y) { return _pixels[std::size_t(y) * _size.x + x]; }
  const Pixel& At(int x, int y) const { return _pixels[std::size_t(y) * _size.x + x]; }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  /// Copies `source` with its top left corner at `corner`; what falls outside is dropped.
  void Blit(const Picture& source, glm::ivec2 corner);
  /// Each new pixel is the average of the area that it covers.
  Picture Scaled(glm::ivec2 size) const;

 private:
  glm::ivec2 _size{0};
  std::vector<Pixel> _pixels;
};

}  // namespace engine
