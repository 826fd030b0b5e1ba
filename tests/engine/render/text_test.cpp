/*
 * Checks rich text parsing and, on top of it, the measuring, wrapping and shrinking of text. The
 * layout tests take their box sizes from MeasureText instead of fixed numbers, so they do not
 * depend on the exact widths of the font.
 */
#include <gtest/gtest.h>

#include "engine/core/slot.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_layout.h"
#include "support/partial_run.h"

namespace engine {
namespace {

TEST(RichText, TakesOutTagsAndNothingElse) {
  // Tags that are unknown, have a bad value or lack their end stay as text, while a closing tag
  // without an opening one is still taken out.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>Bold</b> <size=40><color=#FF000080>red</color></size>", "Bold red"},
      {"1 < 2 <b>> 0", "1 < 2 > 0"},
      {"<i>x</i><color=#12>y<size=nan>z<b", "<i>x</i><color=#12>y<size=nan>z<b"},
      {"</b></color>left", "left"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripTags(text), plain);
}

TEST(RichText, AClosingTagRestoresWhatHeldBefore) {
  const std::vector<TextRun> runs =
      ParseRichText("<size=50%><color=red>a<size=7><b>b</size></color>c</b></size>d", 20, false);
  ASSERT_EQ(runs.size(), 4u);
  const auto look = [&](int run) { return std::tuple(runs[run].size, runs[run].bold, runs[run].color.has_value()); };
  EXPECT_EQ(look(0), std::tuple(10.f, false, true));
  EXPECT_EQ(look(1), std::tuple(7.f, true, true));
  EXPECT_EQ(look(2), std::tuple(10.f, true, false));
  EXPECT_EQ(look(3), std::tuple(20.f, false, false));
}

class TextLayoutTest : public testing::Test {
 protected:
  static float Width(std::string_view text) { return MeasureText(text, {}).x; }

  test::PartialRun _run{{"screen", "resources", "render device"}};
  TextLayout _layout;
};

TEST_F(TextLayoutTest, MeasuresInProportionToTheSizeAndKerns) {
  // Size 8 times 4 equals the default width, so the default size is 32.
  EXPECT_NEAR(MeasureText("Привет, world", {.size = 8}).x * 4, Width("Привет, world"), 0.01f);
  EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f);
  EXPECT_GT(MeasureText("<b>x</b>", {.richText = false}).x, 4 * Width("<b>x</b>"));
}

TEST_F(TextLayoutTest, BreaksAtSpacesHyphensAndLineFeedsAndCutsAWordOnlyIfItMust) {
  const struct {
    const char* text;
    const char* widestLine;
    int lines;
    bool fits;
  } cases[] = {
      {"one two", "one two", 1, true}, {"one two   six", "one two", 2, true}, {"well-known", "known", 2, true},
      {"a\n\nb\n", "b", 4, true},      {"0000000", "000", 3, false},          {"", "", 1, true},
  };
  for (const auto& each : cases) {
    _layout.Set(each.text, {}, {Width(each.widestLine), 1000});
    EXPECT_EQ(_layout.LineCount(), each.lines) << each.text;
    EXPECT_EQ(_layout.Fits(), each.fits) << each.text;
    EXPECT_FLOAT_EQ(_layout.Size().x, Width(each.widestLine)) << each.text;
  }
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanNeededOrAllowed) {
  const float width = Width("Достопримечательность");
  // Half the width calls for half of 32, so one line at 16 is expected, not a cut word.
  _layout.Set("Достопримечательность", {.minSize = 10}, {width / 2, 1000});
  EXPECT_EQ(_layout.LineCount(), 1);
  EXPECT_NEAR(_layout.FontSize(), 16, 0.3f);

  // A tenth of the width would need 3.2, so the size stops at 10 and the text overflows.
  _layout.Set("Достопримечательность", {.minSize = 10, .wrap = false}, {width / 10, 1000});
  EXPECT_EQ(_layout.FontSize(), 10);
  EXPECT_FALSE(_layout.Fits());
}

}  // namespace
}  // namespace engine
