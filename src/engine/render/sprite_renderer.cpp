/*
 * Draws a sprite stretched over an area in the node's units, which drawing, bounds and size all
 * take from one remembered result.
 */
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

const Rect& SpriteRenderer::Area() const {
  if (_area.sprite == _sprite && _area.size == _size && _area.offset == _offset) return _area.area;
  // Stored before the sprite is tested, so that an empty area is remembered too.
  _area = {_sprite, _size, _offset, {}};
  if (!_sprite) return _area.area;
  const Rect natural = _sprite.WorldBounds();
  // A natural size of 2 by 2 set to 4 by 2 stretches by (2, 1); the offset is added afterwards,
  // unstretched.
  const glm::vec2 stretch = _size ? *_size / natural.Size() : glm::vec2(1);
  _area.area = {natural.min * stretch + _offset, natural.max * stretch + _offset};
  return _area.area;
}

}  // namespace engine
