#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite with its pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override { return GetNode().ToWorld().Bounds(Area()); }
  void Draw(Painter& painter) const override;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  /// In the node's units.
  glm::vec2 Size() const { return _size.value_or(Area().Size()); }
  void SetSize(glm::vec2 size) { _size = size; }

 private:
  Rect Area() const;

  Sprite _sprite;
  std::optional<glm::vec2> _size;  ///< Stretches the sprite, about its pivot, to this.
  glm::vec2 _offset{0};
};

}  // namespace engine
