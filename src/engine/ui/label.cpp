/*
 * Measures and draws text. A change of text or style goes through Invalidate, which drops the
 * derived values and tells listeners; the upper-case text and the measures are then worked out
 * again when next asked for. Fits, FontSize and Draw each call Arrange before they read `_layout`,
 * because it holds only the outcome of the last box it was given.
 */
#include "engine/ui/label.h"

#include "engine/core/text.h"
#include "engine/render/draw_shapes.h"
#include "engine/render/text/rich_text.h"

namespace engine {
namespace {

/// Around the pen, in ems.
constexpr Rect kCaret{{0.03f, -0.2f}, {0.1f, 0.9f}};

// Copies what lies between the runs, the tags, unchanged, and raises only the runs.
std::string UpperCaseOutsideTags(std::string_view text) {
  std::string result;
  size_t done = 0;
  for (const TextRun& run : ParseRichText(text, 1, false)) {
    // The offset comes from subtracting pointers, so each run must be a view into `text`, and the
    // runs must be in order.
    const auto start = size_t(run.text.data() - text.data());
    result.append(text.substr(done, start - done)).append(ToUpper(run.text));
    done = start + run.text.size();
  }
  return result.append(text.substr(done));
}

}  // namespace

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("text", _text);
  fields.Add("size", _style.size);
  fields.Add("minSize", _style.minSize);
  fields.Add("lineSpacing", _style.lineSpacing);
  fields.Add("align", _style.horizontal);
  fields.Add("verticalAlign", _style.vertical);
  fields.Add("bold", _style.bold);
  fields.Add("wrap", _style.wrap);
  fields.Add("richText", _style.richText);
  fields.Add("upperCase", _upperCase);
  fields.Add("outline", _paint.outlineWidth);
  fields.Add("outlineColor", _paint.outlineColor);
  fields.Add("shadow", _paint.shadowOffset);
  fields.Add("shadowColor", _paint.shadowColor);
  fields.AddCall("SetText", this, &Label::SetText);
}

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
  // The exchange stores the new style and compares the old one with it.
  if (std::exchange(_style, style) != style) Invalidate();
}

std::string Label::PlainText() const { return _style.richText ? StripTags(Shown()) : Shown(); }

bool Label::Fits() {
  Arrange(GetRect().Size());
  return _layout.Fits() || (_keepsEndInView && _layout.LineCount() == 1);
}

float Label::FontSize() {
  Arrange(GetRect().Size());
  return _layout.FontSize();
}

std::optional<float> Label::PreferredWidth() {
  // Rounded up, so that a box of this width never breaks the line.
  if (!_derived.width) _derived.width = std::ceil(MeasureText(Shown(), _style).x) + 1;
  return _derived.width;
}

std::optional<float> Label::PreferredHeight(float width) {
  // Only the last width is remembered; asking for another measures again.
  if (!_derived.wrapped || _derived.wrapped->x != width) {
    _derived.wrapped = {width, std::ceil(MeasureText(Shown(), _style, width).y)};
  }
  return _derived.wrapped->y;
}

void Label::Draw(Painter& painter, const Rect& area, const Color& tint) {
  // Arrange has to run first: the drawing, the pen and the font size below all read the layout
  // that it sets.
  const glm::vec2 corner = area.min - glm::vec2(Arrange(area.Size()), 0);
  _paint.color = GetColor() * tint;
  _layout.Draw(painter, corner, _paint);
  if (!_showsCaret) return;
  const glm::vec2 pen = corner + _layout.End();
  FillRect(painter, {pen + kCaret.min * _layout.FontSize(), pen + kCaret.max * _layout.FontSize()}, _paint.color);
}

float Label::Arrange(glm::vec2 box) {
  // A line that keeps its end in view reserves the room even while the caret is hidden, or the
  // text would jump at each blink.
  const float caret = _showsCaret || _keepsEndInView ? kCaret.max.x * _style.size : 0;
  if (!_keepsEndInView || *PreferredWidth() + caret <= box.x) {
    _layout.Set(Shown(), _style, box);
    return 0;
  }
  TextStyle style = _style;
  style.horizontal = HorizontalAlign::Right;
  _layout.Set(Shown(), style, box);
  return caret;
}

// The reference points to the text itself or to the cached copy, so it holds only until the next
// change.
const std::string& Label::Shown() const {
  if (!_upperCase) return _text;
  if (!_derived.upperCase) _derived.upperCase = _style.richText ? UpperCaseOutsideTags(_text) : ToUpper(_text);
  return *_derived.upperCase;
}

void Label::Invalidate() {
  // Emptied before the event, so that a handler that measures the label gets fresh values.
  _derived = {};
  onLayoutDirty.Raise();
}

}  // namespace engine
