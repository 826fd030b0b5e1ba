/*
 * Tests helpers that turn values into other values: identifiers, dates, jump curves, Bezier
 * curves, colours and number patterns. They are called directly, without a scene. The countdown is
 * the exception, as it compares with the current time and so needs a partial run with a simulated
 * clock.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/slot.h"
#include "framework/utilities/color_extend.h"
#include "framework/utilities/date_time_converter.h"
#include "framework/utilities/movement_extend.h"
#include "framework/utilities/string_extend.h"
#include "framework/widgets/text_extension.h"
#include "support/partial_run.h"

namespace framework {
namespace {

using engine::DateTime;
using JumpDataExtend::GetPositionAtTime;

TEST(StringExtendTest, NamesBecomeIdentifiers) {
  // Spaces and the hyphen become underscores, the dotless ı becomes i, and Cyrillic letters are
  // kept in lower case.
  EXPECT_EQ(StringExtend::RegexToId("STAGE 1-B Kırmızı Ёж"), "stage_1_b_kirmizi_ёж");
  EXPECT_EQ(StringExtend::RegexToId(""), "");
}

TEST(DateTimeConverterTest, ReadsTheCommonFormsAndFallsBackTo1999) {
  const auto read = [](const char* text) { return DateTimeConverter::ToText(DateTimeConverter::ToDateTime(text)); };
  // Dots put the day first, slashes the month.
  for (const char* text : {"2024-02-29 18:05:00", "2024-02-29T18:05", "29.02.2024 18:05:00", "2/29/2024 6:05:00 PM"}) {
    EXPECT_EQ(read(text), "2024-02-29 18:05:00") << text;
  }
  EXPECT_EQ(read("1/2/2024 12:30 AM"), "2024-01-02 00:30:00");
  // A bad part rejects the whole text. The 29th of February needs a leap year, and month 257 would
  // pass as 1 if it were cut down to a byte.
  for (const char* text : {"", "soon", "2023-02-29", "2024-257-01", "2024-01-01 24:00", "2024-01-01 noon"}) {
    EXPECT_EQ(read(text), "1999-01-01 00:00:00") << text;
  }
}

TEST(DateTimeConverterTest, CountDownDropsWholeDays) {
  const test::PartialRun run({"wall clock", "frame clock"});
  engine::Slot<engine::WallClock>().Simulate(DateTime::From({.year = 2024}));
  // Past and present give an empty text, and hours appear from 3600 seconds on. The last case is
  // one day, two hours and three minutes, of which the day is dropped.
  const std::pair<int, const char*> cases[] = {
      {-5, ""}, {0, ""}, {90, "01:30"}, {3600, "01:00:00"}, {86400 + 2 * 3600 + 180, "02:03:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(DateTimeConverter::ToCountDown(DateTime::Now().AddSeconds(seconds)), text);
  }
}

TEST(MovementExtendTest, JumpsLandWhereTheyWereAimed) {
  const JumpData hop = MovementExtend::CalculateJumpData(4, 3, 3);
  // Falling 4 takes twice as long as falling 1, so a jump that peaks at 4 and lands at 3 after 3
  // seconds is at its peak at 2.
  EXPECT_NEAR(GetPositionAtTime(hop, 2), 4, 1e-4);
  EXPECT_NEAR(GetPositionAtTime(hop, 3), 3, 1e-4);

  const glm::vec3 start(1, 2, 3);
  const glm::vec3 end(9, 1, -4);
  float time = 0;
  // The call fills in the flight time, which the next line needs. Positions are offsets from the
  // start, so the start is added.
  const JumpData3D lob = MovementExtend::CalculateJumpData(start, end, 5.f, -20, time);
  EXPECT_LT(glm::distance(start + GetPositionAtTime(lob, time), end), 1e-4);
  const JumpData3D swing = MovementExtend::CalculateJumpData(start, end, glm::vec3(-2, 3, 0), 2);
  EXPECT_LT(glm::distance(start + GetPositionAtTime(swing, 2), end), 1e-4);
}

TEST(MovementExtendTest, BezierCurvesUseTheTrueBinomials) {
  EXPECT_EQ(MovementExtend::factorial(5), 120);
  // 30! is far beyond 64 bits, so whole factorials cannot be divided here.
  EXPECT_EQ(MovementExtend::nCi(30, 15), 155117520);
  const float points[] = {1, 5, -3, 9};
  EXPECT_FLOAT_EQ(MovementExtend::CalculateBezier(0, points), 1);
  // The weights at the middle are 1, 3, 3, 1 over 8: (1 + 15 - 9 + 9) / 8 = 2.
  EXPECT_FLOAT_EQ(MovementExtend::CalculateBezier(0.5f, points), 2);
  EXPECT_FLOAT_EQ(MovementExtend::CalculateBezier(1, points), 9);
  EXPECT_EQ(MovementExtend::CalculateBezier(0.5f, std::span<const float>()), 0);
}

TEST(ColorExtendTest, ColoursAreSpelledAndBlended) {
  // 0.2 x 255 = 51, which is 33 in hex. The alpha is written as FF although the colour has 0.
  EXPECT_EQ(ColorExtend::ConvertStringColor("x", {1, 0, 0.2f, 0}), "<color=#FF0033FF>x</color>");
  EXPECT_EQ(ColorExtend::SetAlpha(engine::kTransparent, -1), engine::kBlack);
  const Gradient gradient{{{0.5f, engine::kBlack}, {1, engine::kWhite}}};
  // Before its first key at 0.5 the gradient holds that key's colour; 0.75 is halfway to the key
  // at 1.
  EXPECT_EQ(gradient.Evaluate(0), engine::kBlack);
  EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).g, 0.5f);
  EXPECT_EQ(gradient.Evaluate(1), engine::kWhite);
}

TEST(TextExtensionTest, NumbersFollowTheirPattern) {
  // Halves round away from zero, so 2.5 gives 3, and -0.2 loses its sign once it rounds to 0. A #
  // shows a digit only if needed: 0.999 rounds to 1 and drops both decimals.
  const std::tuple<double, const char*, const char*> cases[] = {
      {2.5, "#0", "3"},       {-0.2, "#0", "0"},    {-7, "000", "-007"},
      {1.5, "x0.0#", "x1.5"}, {0.999, "0.##", "1"}, {1234567.05, "#,##0.00 m", "1,234,567.05 m"}};
  for (const auto& [number, pattern, text] : cases) EXPECT_EQ(TextExtension::FormatNumber(number, pattern), text);
}

}  // namespace
}  // namespace framework
