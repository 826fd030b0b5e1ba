#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_sprites.h"

namespace engine {

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.Add("size", _size);
  fields.Add("offset", _offset);
}

void SpriteRenderer::Draw(Painter& painter) const {
  painter.SetTransform(painter.ToPixels() * GetNode().ToWorld());
  DrawSprite(painter, _sprite, Area(), GetColor());
}

Rect SpriteRenderer::Area() const {
  if (!_sprite) return {};
  const Rect natural = _sprite.WorldBounds();
  const glm::vec2 stretch = _size ? *_size / natural.Size() : glm::vec2(1);
  return {natural.min * stretch + _offset, natural.max * stretch + _offset};
}

}  // namespace engine
