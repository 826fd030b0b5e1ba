#pragma once

#include "engine/render/sprite_renderer.h"

/// Sizes are in world units. A renderer that has been given one no longer draws its sprite at the natural size.
namespace framework::SpriteRendererExtend {

inline void SetSize(engine::SpriteRenderer& renderer, glm::vec2 size) { renderer.SetSize(size); }
inline void SetSize(engine::SpriteRenderer& renderer, float x, float y) { renderer.SetSize({x, y}); }
inline void SetSizeX(engine::SpriteRenderer& renderer, float x) { SetSize(renderer, x, renderer.Size().y); }
inline void SetSizeY(engine::SpriteRenderer& renderer, float y) { SetSize(renderer, renderer.Size().x, y); }

}  // namespace framework::SpriteRendererExtend
