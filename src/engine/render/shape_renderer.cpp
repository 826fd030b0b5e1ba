/*
 * Fills a shape through its node's transform, then strokes a band along the inside of its outline.
 * The band is drawn in world coordinates, so its width ignores the node's scale. Its middle line
 * is kept between draws.
 */
#include "engine/render/shape_renderer.h"

#include "engine/render/draw_shapes.h"

namespace engine {

void ShapeRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("shape", _shape);
  fields.Add("edgeWidth", _edgeWidth);
  fields.Add("edgeShade", _edgeShade);
  fields.Add("edgeColor", _edgeColor);
}

void ShapeRenderer::Draw(Painter& painter) const {
  if (!_shape) return;
  // A copy, since the band needs the plain world transform back after the fill.
  const Transform worldToPixels = painter.ToPixels();
  painter.SetTransform(worldToPixels * GetNode().ToWorld());
  FillPolygon(painter, _shape.Outline(), GetColor(), _shape.Triangles());
  painter.SetTransform(worldToPixels);
  if (_edgeWidth > 0) DrawEdge(painter);
}

void ShapeRenderer::DrawEdge(Painter& painter) const {
  const Transform& toWorld = GetNode().ToWorld();
  // Colours are no part of this check, as they are applied only when stroking.
  if (!(_edge.toWorld == toWorld && _edge.shape == _shape && _edge.width == _edgeWidth)) {
    // Moving the old points in and out again reuses their storage.
    _edge = {toWorld, _shape, _edgeWidth, std::move(_edge.middle)};
    const Shape::Points& outline = _shape.Outline();
    // A mirrored node turns the winding over, so the sign flips with it. Half the width, as the
    // stroke is centred on this line: a width of 0.2 moves it 0.1 inwards.
    const float inwards = (Cross(toWorld.x, toWorld.y) > 0 ? -_edgeWidth : _edgeWidth) / 2;
    _edge.middle.clear();
    CornerWalk corners(toWorld, outline, Path::Closed);
    for (size_t i = 0; i < outline.size(); ++i) {
      const Corner corner = corners.Next();
      _edge.middle.push_back(corner.position + corner.miter * inwards);
    }
  }
  StrokePath(painter, _edge.middle, Path::Closed, _edgeWidth, _edgeColor.value_or(GetColor().Shaded(_edgeShade)));
}

}  // namespace engine
