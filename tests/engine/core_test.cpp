#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/main_thread.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/polygon.h"
#include "engine/core/slot.h"
#include "engine/core/text.h"
#include "engine/core/value.h"

namespace engine {
namespace {

TEST(Ref, ReadsNullOnceItsObjectHasGoneEvenIfTheEntryIsReused) {
  auto first = std::make_unique<Object>();
  const Ref<Object> ref = first.get();
  first.reset();
  const Object second;
  EXPECT_FALSE(ref);
  EXPECT_THROW(*ref, std::logic_error);
}

TEST(Event, SkipsDeadOwnersAndLetsHandlersChangeTheList) {
  Event<int> event;
  auto owner = std::make_unique<Object>();
  std::string calls;
  event.Subscribe(nullptr, [&] {
    calls += "a";
    owner.reset();
    event.Subscribe(nullptr, [&](int value) { calls += std::to_string(value); });
  });
  event.Subscribe(owner.get(), [&] { calls += "b"; });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, "aa2");
}

TEST(Slot, StartsAfreshWithEachRun) {
  for (int run = 0; run < 2; ++run) {
    const SlotTable table;
    EXPECT_EQ(Slot<int>()++, 0);
    EXPECT_EQ(Slot<int>(), 1);
  }
}

TEST(MainThread, RunsWorkFromOtherThreadsLaterAndSurvivesAFailure) {
  const SlotTable table;
  bool ran = false;
  std::thread([&] {
    RunOnMainThread([] { throw std::runtime_error("expected"); });
    RunOnMainThread([&] { ran = true; });
  }).join();
  EXPECT_FALSE(ran);
  Slot<MainThreadQueue>().RunAll();
  EXPECT_TRUE(ran);
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{12.5, 12}, {13.5, 14}, {-0.5, 0}, {1e30, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Polygon, IsCutIntoFewConvexPiecesOfTheSameArea) {
  const std::vector<glm::vec2> tub = {{0, 0}, {6, 0}, {7, 3}, {6, 3}, {5, 1}, {1, 1}, {0.5f, 3}, {-1, 3}};
  const auto pieces = ConvexPieces(tub, 8);
  float area = 0;
  for (const auto& piece : pieces) {
    EXPECT_TRUE(IsConvex(piece));
    area += SignedArea(piece);
  }
  EXPECT_FLOAT_EQ(area, SignedArea(tub));
  EXPECT_LE(pieces.size(), 4u);
}

TEST(Text, KnowsOtherScriptsAndBrokenBytes) {
  EXPECT_EQ(ToUpper("Ёж 1a"), "ЁЖ 1A");
  EXPECT_TRUE(IsLetterOrDigit(U'я'));
  EXPECT_FALSE(IsLetterOrDigit(U'_'));
  EXPECT_EQ(DecodeUtf8("a\xD0"), U"a\uFFFD");
}

enum class Fruit { Apple, Pear = 3 };

TEST(Names, ComeFromTheCompiler) {
  EXPECT_EQ(TypeName<Fruit>(), "Fruit");
  EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
  EXPECT_EQ(EnumName(Fruit(2)), "2");
  EXPECT_EQ(ParseEnum<Fruit>("Apple"), Fruit::Apple);
  EXPECT_FALSE(ParseEnum<Fruit>(""));
}

TEST(DateTime, ConvertsToAndFromTheCalendar) {
  const DateTime moment = DateTime::From({2024, 2, 29, 23, 59, 59, 250});
  EXPECT_EQ(moment.ticks, 638448479992500000);
  EXPECT_EQ(moment.AddSeconds(1).ToCalendar().month, 3);
  EXPECT_EQ(DateTime().ToCalendar().year, 1);
}

TEST(Value, MergesKeyByKey) {
  Value value = Value::Parse(R"({"a": {"x": 1, "y": 2}, "b": [1], "c": 3} // remark)");
  value.Merge(Value::Parse(R"({"a": {"y": 2.5}, "b": [], "c": null})"));
  EXPECT_EQ(value.Dump(), R"({"a":{"x":1,"y":2.5},"b":[]})");
}

TEST(Value, KeepsWholeNumbersTooLargeForSixtyFourBitsAsNumbers) {
  const Value value = Value::Parse("[9223372036854775807, 9223372036854775808, 18446744073709551615, -1]");
  const Value::Array& numbers = value.AsArray();
  EXPECT_EQ(numbers[0].AsInteger(), INT64_MAX);
  EXPECT_FALSE(numbers[1].IsInteger());
  EXPECT_DOUBLE_EQ(numbers[1].AsNumber(), 9223372036854775808.0);
  EXPECT_DOUBLE_EQ(numbers[2].AsNumber(), 18446744073709551615.0);
  EXPECT_EQ(numbers[3].AsInteger(), -1);
}

TEST(Resources, APathCannotLeaveTheContentFolders) {
  const SlotTable table;
  Resources::AddRoot(Resources::SharePath("tests"));
  EXPECT_TRUE(Resources::Find("engine/core_test", {".cpp"}));
  EXPECT_FALSE(Resources::Find("engine/../engine/core_test", {".cpp"}));
  EXPECT_TRUE(Resources::List("../src/app", {".cpp"}).empty());
}

}  // namespace
}  // namespace engine
