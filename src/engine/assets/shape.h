#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A closed figure that can be drawn or collided with; a cheap handle. It is written as a text, with y up:
///
///     box 4 1                   about the origin; also "box 4 1 at 2 0.5", and "round 0.2" behind it or a path
///     circle 0.5 at 0 1
///     capsule 0 0 0 -1 0.2      from one point to another, with a radius
///     M 0 0 h 5 *12( v -1 h 2 ) Q 40 -12 45 -8 V -30 H 0
///
/// A path has the commands M, L, H, V, Q and C as in SVG, and "A x y degrees", an arc about a centre; in lower case
/// they count from the last point. "*n( ... )" repeats. It closes by itself and must not cross itself.
class Shape {
 public:
  enum class Kind { Polygon, Circle, Capsule };
  using Points = std::vector<glm::vec2>;

  /// No shape.
  Shape() = default;
  /// Throws an `AssetError` if the text is malformed or encloses nothing.
  static Shape Load(std::string_view text);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Shape&) const = default;

  Kind GetKind() const { return _data->kind; }
  /// The corners of a polygon, anticlockwise and not rounded; the centre of a circle; the two centres of a capsule.
  const Points& Corners() const { return _data->corners; }
  /// Of a circle or a capsule.
  float Radius() const { return _data->radius; }
  /// The edge as it is drawn, anticlockwise.
  const Points& Outline() const { return _data->outline; }
  /// Three indices into `Outline()` for each triangle that fills it.
  const std::vector<int>& Triangles() const;
  const Rect& Bounds() const { return _data->bounds; }

 private:
  struct Data {
    Kind kind = Kind::Polygon;
    Points corners;
    float radius = 0;
    Points outline;
    Rect bounds;
    mutable std::vector<int> triangles;  ///< Worked out when first asked for.
  };

  static Data Parse(std::string_view text);

  std::shared_ptr<const Data> _data;
};

}  // namespace engine
