#include "engine/render/text/text_layout.h"

#include "engine/core/text.h"
#include "engine/render/painter.h"
#include "engine/render/text/font.h"
#include "engine/render/text/rich_text.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.01f;  ///< So that a text fits a box of its own measured size.
constexpr float kLeading = 0.17f;    ///< Of an em: the part of a line that has no ink, and may stick out of the box.
constexpr int kShrinkSteps = 7;

std::vector<Glyph> Shape(std::string_view text, const TextStyle& style) {
  const std::vector<TextRun> runs = style.richText ? ParseRichText(text, style.size, style.bold)
                                                   : std::vector<TextRun>{{text, style.size, style.bold}};
  std::vector<Glyph> glyphs;
  for (const TextRun& run : runs) {
    Font& font = Font::Get(run.bold);
    char32_t previous = 0;
    for (char32_t code : DecodeUtf8(run.text)) {
      if (code == U'\t') code = U' ';
      if (previous > U' ' && code > U' ') glyphs.back().advance += font.Kerning(previous, code) * run.size;
      const float advance = code < U' ' ? 0 : font.Advance(code) * run.size;
      glyphs.push_back({.code = code, .bold = run.bold, .size = run.size, .advance = advance, .color = run.color});
      previous = code;
    }
  }
  return glyphs;
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;  ///< Where the next line begins: past the line feed, or the spaces that it was broken at.
  float width = 0;
  bool cutsWord = false;
  float baseline = 0;  ///< Down from the top of the block.
};

Line BreakLine(std::span<const Glyph> glyphs, std::size_t begin, float maxWidth) {
  std::optional<Line> lastBreak;
  float width = 0;
  for (std::size_t i = begin; i < glyphs.size(); ++i) {
    const char32_t code = glyphs[i].code;
    const char32_t previous = i > begin ? glyphs[i - 1].code : U' ';
    if (code == U'\n') return {begin, i, i + 1, width};
    if (code == U' ') {
      if (previous != U' ') lastBreak = Line{begin, i, i, width};
      if (lastBreak) lastBreak->next = i + 1;
    } else if (i > begin && width + glyphs[i].advance > maxWidth + kTolerance) {
      return lastBreak.value_or(Line{begin, i, i, width, true});
    }
    width += glyphs[i].advance;
    if (code == U'-' && previous != U' ') lastBreak = Line{begin, i + 1, i + 1, width};
  }
  return {begin, glyphs.size(), glyphs.size() + 1, width};
}

/// The lines of a text at its full font size.
struct Block {
  std::vector<Line> lines;
  glm::vec2 size{0};
  bool fits = true;
};

Block BreakLines(std::span<const Glyph> glyphs, const TextStyle& style, glm::vec2 box) {
  const Font& font = Font::Get(style.bold);
  const float maxWidth = style.wrap ? box.x : std::numeric_limits<float>::infinity();
  Block block;
  for (std::size_t begin = 0; begin <= glyphs.size(); begin = block.lines.back().next) {
    Line line = BreakLine(glyphs, begin, maxWidth);
    float em = line.begin == line.end ? style.size : 0;
    for (std::size_t i = line.begin; i < line.end; ++i) em = std::max(em, glyphs[i].size);

    const float height = em * (font.Ascent() + font.Descent());
    block.size.y += height * (begin == 0 ? 1 : style.lineSpacing);
    block.size.x = std::max(block.size.x, line.width);
    block.fits &= !line.cutsWord;
    line.baseline = block.size.y - em * font.Descent();
    block.lines.push_back(line);
  }
  block.fits &= block.size.x <= box.x + kTolerance && block.size.y - kLeading * style.size <= box.y + kTolerance;
  return block;
}

/// The largest scale at which the text fits, or the least that is allowed. Shrinking a text is growing its box.
float ScaleToFit(std::span<const Glyph> glyphs, const TextStyle& style, glm::vec2 box) {
  const auto fits = [&](float scale) { return BreakLines(glyphs, style, box / scale).fits; };
  if (style.minSize <= 0 || style.minSize >= style.size || fits(1)) return 1;
  float low = style.minSize / style.size;
  float high = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

/// The share of the spare room that lies before the text. Both alignments run from start over centre to end.
template <class Align>
float RoomBefore(Align align) {
  return float(align) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, glm::vec2 box) {
  if (box == _box && style == _style && text == _text) return;
  _text = text;
  _style = style;
  _box = box;
  Arrange();
}

void TextLayout::Arrange() {
  _glyphs = Shape(_text, _style);
  const float scale = ScaleToFit(_glyphs, _style, _box);
  const Block block = BreakLines(_glyphs, _style, _box / scale);
  _size = block.size * scale;
  _fontSize = _style.size * scale;
  _lineCount = int(block.lines.size());
  _fits = block.fits;

  const float top = _box.y - (_box.y - _size.y) * RoomBefore(_style.vertical);
  for (const Line& line : block.lines) {
    _end = {(_box.x - line.width * scale) * RoomBefore(_style.horizontal), top - line.baseline * scale};
    for (Glyph& glyph : std::span(_glyphs).subspan(line.begin, line.end - line.begin)) {
      glyph.size *= scale;
      glyph.advance *= scale;
      glyph.pen = _end;
      _end.x += glyph.advance;
    }
  }
}

void TextLayout::Draw(Painter& painter, glm::vec2 corner, const TextPaint& paint) const {
  const glm::vec2 overhang = glm::max(_size - _box, 0.f) + _fontSize;
  if (!painter.IsVisible({corner - overhang, corner + _box + overhang})) return;

  const auto faded = [&](const Color& color) { return color.WithAlpha(color.a * paint.color.a); };
  if (paint.shadowOffset != glm::vec2(0)) {
    DrawGlyphs(painter, _glyphs, corner + paint.shadowOffset, {faded(paint.shadowColor), paint.outlineWidth});
  }
  if (paint.outlineWidth > 0) DrawGlyphs(painter, _glyphs, corner, {faded(paint.outlineColor), paint.outlineWidth});
  DrawGlyphs(painter, _glyphs, corner, {.color = paint.color, .usesTaggedColors = true});
}

glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  return BreakLines(Shape(text, style), style, {maxWidth, 0}).size;
}

}  // namespace engine
