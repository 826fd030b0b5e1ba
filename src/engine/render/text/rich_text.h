#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// Text with the tags <color=#RRGGBB> (or #RRGGBBAA, or a common name), <size=N> (or N%) and <b>, each with its
/// closing tag. Tags nest; anything else between angle brackets is plain text.
namespace engine {

/// A stretch of text in one look.
struct TextRun {
  std::string_view text;  ///< Points into what was parsed.
  float size = 0;
  bool bold = false;
  std::optional<Color> color;
};

/// `size` and `bold` hold outside all tags.
std::vector<TextRun> ParseRichText(std::string_view text, float size, bool bold);

/// The text as it is read on the screen.
std::string StripTags(std::string_view text);

}  // namespace engine
