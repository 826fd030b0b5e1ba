#include "engine/render/shape_renderer.h"

#include "engine/core/polygon.h"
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
  const Transform worldToPixels = painter.ToPixels();
  painter.SetTransform(worldToPixels * GetNode().ToWorld());
  FillPolygon(painter, _shape.Outline(), GetColor(), _shape.Triangles());
  painter.SetTransform(worldToPixels);
  if (_edgeWidth > 0) DrawEdge(painter);
}

void ShapeRenderer::DrawEdge(Painter& painter) const {
  const Transform& toWorld = GetNode().ToWorld();
  const Shape::Points& outline = _shape.Outline();
  const float inwards = (Cross(toWorld.x, toWorld.y) > 0 ? -_edgeWidth : _edgeWidth) / 2;
  Shape::Points middle;
  middle.reserve(outline.size());
  for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
    const glm::vec2 incoming = toWorld.Vector(outline[i] - outline[before]);
    const glm::vec2 outgoing = toWorld.Vector(outline[(i + 1) % outline.size()] - outline[i]);
    middle.push_back(toWorld.Point(outline[i]) + Miter(incoming, outgoing) * inwards);
  }
  StrokePath(painter, middle, Path::Closed, _edgeWidth, _edgeColor.value_or(GetColor().Shaded(_edgeShade)));
}

}  // namespace engine
