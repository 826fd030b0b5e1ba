/*
 * Splits tagged text into runs that each have one size, weight and colour. ParseRichText looks for
 * bracketed pieces and offers each to OpenTags, which keeps one stack per kind of tag and tells
 * whether the piece was a tag. Accepted tags end the current run; refused ones stay in the text.
 * The runs are views into the input, so it must outlive them.
 */
#include "engine/render/text/rich_text.h"

#include <array>
#include <cmath>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr float kLargestSize = 1000;

constexpr std::array<std::pair<std::string_view, Color>, 9> kNamedColors = {{
    {"black", kBlack},
    {"blue", {0, 0, 1}},
    {"green", {0, 0.5f, 0}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"magenta", {1, 0, 1}},
    {"orange", {1, 0.65f, 0}},
    {"red", {1, 0, 0}},
    {"white", kWhite},
    {"yellow", {1, 1, 0}},
}};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, color] : kNamedColors) {
    if (name == text) return color;
  }
  return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
  const bool relative = text.ends_with('%');
  // `relative` counts as 1 here, which cuts off the percent sign.
  const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - relative));
  // Written this way round to refuse NaN as well as negative numbers.
  if (!number || !(*number >= 0)) return std::nullopt;
  // Percentages refer to the base size, not to the enclosing tag: with a base of 32, "150%" gives
  // 48 even within another size.
  return std::min(relative ? baseSize * *number / 100 : *number, kLargestSize);
}

/// The values that the open tags of one kind have set, over the one that holds outside them.
template <class T>
class TagStack {
 public:
  explicit TagStack(T outside) : _values{outside} {}

  // By value, since a vector of bool cannot give a plain reference to its elements.
  T Top() const { return _values.back(); }
  /// False if the tag had no valid value.
  template <class U>
  bool Open(const std::optional<U>& value) {
    if (value) _values.push_back(*value);
    return value.has_value();
  }
  /// A closing tag with nothing to close is dropped all the same.
  bool Close() {
    // The outside value is never popped, so Top has something to return.
    if (_values.size() > 1) _values.pop_back();
    return true;
  }

 private:
  std::vector<T> _values;
};

// As each kind has its own stack, tags of different kinds may close in any order.
class OpenTags {
 public:
  OpenTags(float size, bool bold) : _baseSize(size), _sizes(size), _weights(bold) {}

  TextRun Style(std::string_view text) const { return {text, _sizes.Top(), _weights.Top(), _colors.Top()}; }

  /// `tag` is what stands between the brackets. False if it is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "b") return _weights.Open(std::optional(true));
    if (tag == "/b") return _weights.Close();
    if (tag == "/size") return _sizes.Close();
    if (tag == "/color") return _colors.Close();
    // Without an equals sign this is the whole tag, but then neither test below matches.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("size=")) return _sizes.Open(ParseSize(value, _baseSize));
    if (tag.starts_with("color=")) return _colors.Open(ParseColor(value));
    return false;
  }

 private:
  float _baseSize;
  TagStack<float> _sizes;
  TagStack<bool> _weights;
  TagStack<std::optional<Color>> _colors{std::nullopt};
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float size, bool bold) {
  std::vector<TextRun> runs;
  OpenTags tags(size, bold);
  std::size_t start = 0;
  for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find_first_of("<>", open + 1);
    // A second opening bracket before the closing one makes the first plain text: in "1 < 2 <b>x",
    // only "<b>" is tried.
    if (close == text.npos || text[close] == '<') continue;
    // Must be taken before Apply, which changes the style for what follows.
    const TextRun before = tags.Style(text.substr(start, open - start));
    // `start` stays put, so the refused piece joins the next run: "a<x>b<b>c" gives "a<x>b", then
    // a bold "c".
    if (!tags.Apply(text.substr(open + 1, close - open - 1))) continue;
    if (!before.text.empty()) runs.push_back(before);
    start = close + 1;
  }
  if (start < text.size()) runs.push_back(tags.Style(text.substr(start)));
  return runs;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  // The size and weight given here don't affect which tags are accepted, so the same ones vanish
  // as when drawing.
  for (const TextRun& run : ParseRichText(text, 0, false)) plain += run.text;
  return plain;
}

}  // namespace engine
