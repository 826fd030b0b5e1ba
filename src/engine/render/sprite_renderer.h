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
  /// In the node's units; worked out again only when what it comes from changes.
  const Rect& Area() const;

  /// The area, with what it was worked out from. The sprite is held, so that no other can take its place unseen.
  struct KnownArea {
    Sprite sprite;
    std::optional<glm::vec2> size;
    glm::vec2 offset{0};
    Rect area;
  };

  Sprite _sprite;
  std::optional<glm::vec2> _size;  ///< Stretches the sprite, about its pivot, to this.
  glm::vec2 _offset{0};
  mutable KnownArea _area;
};

}  // namespace engine
