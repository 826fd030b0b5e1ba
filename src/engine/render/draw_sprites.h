#pragma once

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

/// Sprites, multiplied by a tint. An empty sprite draws nothing.
namespace engine {

/// The longest side that a sprite is rasterised to, in the pixels of a screen 720 high. Flat art bears enlarging, and
/// a larger picture would cost megabytes and a stall.
enum class Detail { Fleeting = 192, Full = 512 };

/// Stretches the whole sprite over `area`.
void DrawSprite(Painter& painter, const Sprite& sprite, const Rect& area, const Color& tint,
                Detail detail = Detail::Full);

/// The margins of a sprite that keep their size when it is stretched, in the sprite's own units.
struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

/// Stretches only what lies between the borders. `borderScale` is the drawn size of one unit of the sprite; borders
/// that do not fit `area` shrink together.
void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& area, const Borders& borders, const Color& tint,
                float borderScale = 1);

enum class FillMethod {
  Horizontal,  ///< From the left.
  Vertical,    ///< From the bottom.
  Radial,      ///< Clockwise from twelve o'clock.
};

struct Fill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1;       ///< From 0 to 1.
  bool reversed = false;  ///< From the right, from the top, or counter-clockwise.
};

/// Draws a part of what `DrawSprite` would.
void DrawFilled(Painter& painter, const Sprite& sprite, const Rect& area, const Fill& fill, const Color& tint);

}  // namespace engine
