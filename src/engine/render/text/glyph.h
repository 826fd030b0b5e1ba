#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <span>

#include "engine/core/color.h"

namespace engine {

class Painter;

/// A character of a laid-out text.
struct Glyph {
  char32_t code = 0;
  bool bold = false;
  float size = 0;
  float advance = 0;
  glm::vec2 pen{0};            ///< On the baseline, from the bottom left corner of the box.
  std::optional<Color> color;  ///< From a tag.
};

/// One of the coats that a text is drawn in: its shadow, its outline or the letters themselves.
struct GlyphCoat {
  Color color;
  float outlineWidth = 0;  ///< Above 0, a band of this width on either side of the edge is drawn, not the letter.
  bool usesTaggedColors = false;
};

void DrawGlyphs(Painter& painter, std::span<const Glyph> glyphs, glm::vec2 corner, const GlyphCoat& coat);

}  // namespace engine
