#pragma once

#include <optional>

#include "engine/assets/shape.h"
#include "engine/render/renderer.h"

namespace engine {

/// Fills a shape, and may trim it with a band along the inside of its edge.
class ShapeRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override { return GetNode().ToWorld().Bounds(_shape ? _shape.Bounds() : Rect()); }
  void Draw(Painter& painter) const override;

  const Shape& GetShape() const { return _shape; }
  void SetShape(Shape shape) { _shape = std::move(shape); }

 private:
  void DrawEdge(Painter& painter) const;

  /// The middle of the band in the world, kept while the node stays where it is, as scenery does.
  struct Edge {
    Transform toWorld;
    Shape shape;
    float width = 0;
    Shape::Points middle;
  };

  Shape _shape;
  float _edgeWidth = 0;             ///< In world units, whatever the node's scale.
  float _edgeShade = 0.8f;          ///< The band has the fill's colour, darker below 1 and lighter above.
  std::optional<Color> _edgeColor;  ///< In place of that shade.
  mutable Edge _edge;
};

}  // namespace engine
