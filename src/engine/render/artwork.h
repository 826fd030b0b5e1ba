#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

/// The file behind a sprite, kept as it was read: pixels exist only in the atlas.
class Artwork {
 public:
  enum class Format { Svg, Png };

  /// Null if the size cannot be read from the bytes.
  static std::shared_ptr<const Artwork> Parse(std::string path, Format format, std::vector<std::uint8_t> bytes);

  Artwork(std::string path, Format format, std::vector<std::uint8_t> bytes, const Rect& bounds);

  const std::string& Path() const { return _path; }
  /// In the artwork's own units, around its pivot, y up.
  const Rect& Bounds() const { return _bounds; }
  /// The scale beyond which `Rasterize` shows no more detail.
  float FinestScale() const;

  struct Raster {
    Picture picture;    ///< Empty if the bytes are damaged.
    glm::vec2 covered;  ///< The pixels that the artwork takes from the top left corner; the last may be a fraction.
  };
  /// At about `scale` pixels per unit.
  Raster Rasterize(float scale) const;

 private:
  std::string _path;
  Format _format;
  std::vector<std::uint8_t> _bytes;
  Rect _bounds;
};

}  // namespace engine
