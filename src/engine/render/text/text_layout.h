#pragma once

#include <glm/vec2.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/text/glyph.h"

namespace engine {

class Painter;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where the letters go. Lengths are in the units of the text's box.
struct TextStyle {
  float size = 32;    ///< The em; a line is 1.17 times as high.
  float minSize = 0;  ///< If above 0, the text shrinks as far as this to fit its box.
  float lineSpacing = 1;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool bold = false;
  bool wrap = true;
  bool richText = true;  ///< Off for text that the player typed.

  bool operator==(const TextStyle&) const = default;
};

/// What can change without a new layout.
struct TextPaint {
  Color color = kWhite;  ///< Its alpha fades tagged colours, the outline and the shadow too.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  glm::vec2 shadowOffset{0};  ///< No shadow while zero.
  Color shadowColor{0, 0, 0, 0.5f};
};

/// A text broken into lines within a box. It needs no renderer and is the same at every window size.
class TextLayout {
 public:
  /// Does nothing if all is as before, so a label may call it every frame.
  void Set(std::string_view text, const TextStyle& style, glm::vec2 box);

  /// Of the block of lines.
  glm::vec2 Size() const { return _size; }
  /// The style's size, or less where the text had to shrink.
  float FontSize() const { return _fontSize; }
  int LineCount() const { return _lineCount; }
  /// False if the text sticks out of its box, or a word had to be cut in two.
  bool Fits() const { return _fits; }
  /// The point on the baseline where the next letter would go, from the bottom left corner of the box.
  glm::vec2 End() const { return _end; }

  /// `corner` is the bottom left corner of the box.
  void Draw(Painter& painter, glm::vec2 corner, const TextPaint& paint) const;

 private:
  void Arrange();

  std::string _text;
  TextStyle _style;
  glm::vec2 _box{-1};

  std::vector<Glyph> _glyphs;
  glm::vec2 _size{0};
  glm::vec2 _end{0};
  float _fontSize = 0;
  int _lineCount = 0;
  bool _fits = true;
};

/// The size that a text takes at its full font size, wrapped (if the style says so) at `maxWidth`.
glm::vec2 MeasureText(std::string_view text, const TextStyle& style,
                      float maxWidth = std::numeric_limits<float>::infinity());

}  // namespace engine
