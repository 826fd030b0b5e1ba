#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Artwork;

/// A handle to an SVG or PNG picture: cheap to copy, and possibly empty. Nothing is rasterised until it is drawn.
class Sprite {
 public:
  /// SVG units, or PNG pixels, in one unit of the world.
  static constexpr float kUnitsPerWorldUnit = 100;

  Sprite() = default;

  /// The asset at a resource path, given without its ".svg" or ".png". Throws if it is missing or malformed.
  static Sprite Load(std::string_view resourcePath);
  /// As `Load`, but a missing asset gives an empty sprite.
  static Sprite Find(std::string_view resourcePath);
  /// Takes bytes from anywhere: what is no PNG, or too large a one, gives an empty sprite.
  static Sprite FromPng(std::vector<std::uint8_t> png, std::string name = {});

  explicit operator bool() const { return _artwork != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// The resource path, or the name given to `FromPng`.
  const std::string& Path() const;
  /// The last part of the path.
  std::string Name() const;
  /// In SVG units or PNG pixels.
  glm::vec2 Size() const;
  /// In world units, around the pivot: the origin of an SVG's view box, the centre of a PNG.
  Rect WorldBounds() const;

  const std::shared_ptr<const Artwork>& Source() const { return _artwork; }

 private:
  explicit Sprite(std::shared_ptr<const Artwork> artwork) : _artwork(std::move(artwork)) {}

  std::shared_ptr<const Artwork> _artwork;
};

}  // namespace engine
