/*
 * Exercises the engine's foundations one by one: object references, events, slots, logging, the
 * main thread's queue, maths, text, names, dates, JSON values and resources. Many of these keep
 * their state in the current SlotTable, so a test that needs such state makes a table or a
 * PartialRun first and gets fresh values. Where something has to last from one run to the next,
 * the test keeps it in a temporary folder and ends the first run before it starts the second. The
 * JSON tests need no run and feed texts straight to Value.
 */
#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_expansion.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/polygon.h"
#include "engine/core/slot.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "support/partial_run.h"
#include "support/stored_files.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Ref, ReadsNullOnceItsObjectHasGoneEvenIfTheEntryIsReused) {
  auto first = std::make_unique<Object>();
  const Ref<Object> ref = first.get();
  first.reset();
  // A new object may take over the entry the first one had. The reference must still read as null
  // and not lead to this one.
  const Object second;
  EXPECT_FALSE(ref);
  EXPECT_THROW(*ref, std::logic_error);
}

// The first raise runs only "a": its handler destroys the owner of "b", and the handler it adds
// has to wait. The second raise gives "a" again and then "2" from the handler added before; the
// one added during that raise stays silent. Together that is "aa2".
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
    // Lives for one round of the loop, so the second round must count from zero again and not from
    // one.
    const SlotTable table;
    EXPECT_EQ(StartSlot<int>()++, 0);
    EXPECT_EQ(Slot<int>(), 1);
    EXPECT_EQ(Cache<float>()++, 0);
    EXPECT_EQ(Cache<float>(), 1);
  }
}

TEST(Log, KeepsAllInItsFileAndTheLastRunsBesideItAndShowsOnlyProblems) {
  const TemporaryFolder folder;
  // The folder does not exist yet, so KeepIn has to create it.
  const std::string file = (folder.Path() / "new folder" / "run.log").string();
  for (const std::string run : {"first", "second"}) {
    const SlotTable table;
    Slot<LogStream>().SetEcho(LogEcho::Problems);
    // In the second round a file from the first is already there. It has to be set aside as the
    // previous one, neither overwritten nor appended to.
    Slot<LogStream>().KeepIn(file);
    testing::internal::CaptureStderr();
    Log("{} run", run);
    LogWarning("{} warning", run);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: " + run + " warning\n");
  }
  EXPECT_EQ(test::Contents(file), test::BytesOf("second run\nwarning: second warning\n"));
  EXPECT_EQ(test::Contents(LogStream::PreviousFile(file)), test::BytesOf("first run\nwarning: first warning\n"));
  EXPECT_EQ(LogStream::PreviousFile(file), (folder.Path() / "new folder" / "run.previous.log").string());
}

TEST(Slot, IsReadOnlyOnceItsServiceHasStartedAndStartsOnce) {
  const SlotTable table;
  EXPECT_THAT([] { Slot<std::vector<int>>(); },
              ThrowsMessage<std::logic_error>("std::vector<int> is read before its service has started"));
  StartSlot<std::vector<int>>().push_back(1);
  EXPECT_THAT([] { StartSlot<std::vector<int>>(); }, ThrowsMessage<std::logic_error>(HasSubstr("has started already")));
  // The refused second start must leave the value of the first untouched.
  EXPECT_THAT(Slot<std::vector<int>>(), ElementsAre(1));
}

// Both runs share one home folder, so the second can read what the first has stored. They name the
// same services in opposite order, and both have to work.
TEST(Slot, APartialRunStartsWhatItNamesInTheEnginesOrder) {
  const TemporaryFolder home;
  RunOptions options = test::TestOptions();
  options.home = home.Path();
  {
    const test::PartialRun run({"preferences", "folders"}, options);
    Preferences::SetInt("kept", 7);
    // The screen's service is not among those named, so reading its state must throw instead of
    // giving made-up values.
    EXPECT_THAT([] { Screen::Size(); }, ThrowsMessage<std::logic_error>(HasSubstr("ScreenState is read before")));
  }
  {
    const test::PartialRun run({"folders", "preferences"}, options);
    EXPECT_EQ(Preferences::GetInt("kept"), 7);
  }
  EXPECT_THROW(test::PartialRun({"no such service"}), std::invalid_argument);
}

TEST(MainThread, RunsWorkFromOtherThreadsLaterAndSurvivesAFailure) {
  const SlotTable table;
  bool ran = false;
  std::thread([&] {
    RunOnMainThread([] { throw std::runtime_error("expected"); });
    // Joining the thread before reading makes ran free of a race, and it is still false because
    // the work was only queued. The job queued first throws, yet RunAll has to go on to this one.
    RunOnMainThread([&] { ran = true; });
  }).join();
  EXPECT_FALSE(ran);
  Slot<MainThreadQueue>().RunAll();
  EXPECT_TRUE(ran);
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  // Halves go to the even neighbour, so 12.5 gives 12 but 13.5 gives 14. Too large a value stops
  // at INT_MAX, and NaN becomes 0; a plain cast would be undefined for both.
  const std::pair<double, int> cases[] = {{12.5, 12}, {13.5, 14}, {-0.5, 0}, {1e30, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Polygon, IsCutIntoFewConvexPiecesOfTheSameArea) {
  // Eight corners in counter-clockwise order with an area of 11.5, hollow at the top. Cut into
  // triangles it would need six, so at most four pieces means that neighbours have to be joined.
  const std::vector<glm::vec2> tub = {{0, 0}, {6, 0}, {7, 3}, {6, 3}, {5, 1}, {1, 1}, {0.5f, 3}, {-1, 3}};
  const auto pieces = ConvexPieces(tub, 8);
  float area = 0;
  for (const auto& piece : pieces) {
    EXPECT_TRUE(IsConvex(piece));
    // The area is signed, so a piece wound the other way would be subtracted and spoil the sum.
    area += SignedArea(piece);
  }
  EXPECT_FLOAT_EQ(area, SignedArea(tub));
  EXPECT_LE(pieces.size(), 4u);
}

TEST(Text, KnowsOtherScriptsAndBrokenBytes) {
  EXPECT_EQ(ToUpper("Ёж 1a"), "ЁЖ 1A");
  EXPECT_TRUE(IsLetterOrDigit(U'я'));
  EXPECT_FALSE(IsLetterOrDigit(U'_'));
  // The text ends on the first byte of a two-byte character, which becomes one replacement
  // character.
  EXPECT_EQ(DecodeUtf8("a\xD0"), U"a\uFFFD");
}

// The gap between 0 and 3 leaves 2 as a valid value without a name, so EnumName falls back to the
// number.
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
  // Ticks are 100 nanoseconds each, so the 250 milliseconds make up the last seven digits,
  // 2500000.
  EXPECT_EQ(moment.ticks, 638448479992500000);
  // One more second passes midnight on a leap day, which leads to the first of March.
  EXPECT_EQ(moment.AddSeconds(1).ToCalendar().month, 3);
  EXPECT_EQ(DateTime().ToCalendar().year, 1);
}

TEST(Value, MergesKeyByKey) {
  Value value = Value::Parse(R"({"a": {"x": 1, "y": 2}, "b": [1], "c": 3} // remark)");
  // Objects are merged member by member, so x survives beside the new y. An array is replaced as a
  // whole, even by an empty one, and null removes the key.
  value.Merge(Value::Parse(R"({"a": {"y": 2.5}, "b": [], "c": null})"));
  EXPECT_EQ(value.Dump(), R"({"a":{"x":1,"y":2.5},"b":[]})");
}

TEST(Value, KeepsWholeNumbersTooLargeForSixtyFourBitsAsNumbers) {
  const Value value = Value::Parse("[9223372036854775807, 9223372036854775808, 18446744073709551615, -1]");
  const Value::Array& numbers = value.AsArray();
  EXPECT_EQ(numbers[0].AsInteger(), INT64_MAX);
  // One more than the largest signed 64-bit integer, so it is kept as a floating-point number
  // instead of wrapping to a negative one.
  EXPECT_FALSE(numbers[1].IsInteger());
  EXPECT_DOUBLE_EQ(numbers[1].AsNumber(), 9223372036854775808.0);
  EXPECT_DOUBLE_EQ(numbers[2].AsNumber(), 18446744073709551615.0);
  EXPECT_EQ(numbers[3].AsInteger(), -1);
}

TEST(Value, ReadsTextsAsTheLibraryDoes) {
  // Stands in the second column for a text that Parse has to reject.
  constexpr std::string_view kMalformed = "";
  // The first column is parsed and the second is the expected Dump. Two views give their length of
  // 34 because they contain a zero byte, where a plain literal would be cut short. Numbers keep
  // their kind: -0 is written as 0 but -0.0 stays, and 1E2 becomes 100.0. A value too small,
  // -1e-400, rounds to -0.0, while 1e400 is too large and is refused.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\xEF\xBB\xBF /* a */ {\"a\": [1, -0, -0.0, 2.5e-3, 1E2, -9223372036854775808]} // b",
       R"({"a":[1,0,-0.0,0.0025,100.0,-9223372036854775808]})"},
      {R"([9223372036854775808, 18446744073709551616, -9223372036854775809, 4.9e-324, 1.7976931348623157e308])",
       "[9.223372036854776e+18,1.8446744073709552e+19,-9.223372036854776e+18,5e-324,1.7976931348623157e+308]"},
      {R"({"a": 1, "b": 2, "a": {"c": 3}})", R"({"a":{"c":3},"b":2})"},  // A key read again keeps its place.
      {"\"\\ud83d\\ude00\\u00e9\\u0000\\/\\b\\t \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\"",
       "\"\xF0\x9F\x98\x80\xC3\xA9\\u0000/\\b\\t \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\""},
      {std::string_view("[true, false, null]\0 after the end", 34), "[true,false,null]"},
      {"-1e-400", "-0.0"},
      {std::string_view("1 // a zero byte ends a comment \0\n", 34), "1"},
      {"1e400", kMalformed},
      {"", kMalformed},
      {"[1, 2,]", kMalformed},
      {R"({"a": 1,})", kMalformed},
      {"01", kMalformed},
      {"1.", kMalformed},
      {"-", kMalformed},
      {"1e+", kMalformed},
      {".5", kMalformed},
      {"tru", kMalformed},
      {"[true false]", kMalformed},
      {R"({"a" 1})", kMalformed},
      {R"({1: 2})", kMalformed},
      {"\"tab\tinside\"", kMalformed},
      {R"("\ud800")", kMalformed},
      {R"("\udc00\ud800")", kMalformed},
      {R"("\x")", kMalformed},
      {R"("\u12")", kMalformed},
      {"\"\xC0\xAF\"", kMalformed},          // Overlong.
      {"\"\xED\xA0\x80\"", kMalformed},      // A surrogate.
      {"\"\xF4\x90\x80\x80\"", kMalformed},  // Beyond U+10FFFF.
      {"\"\xE2\x82\"", kMalformed},
      {"\xEF\xBB 1", kMalformed},
      {"/* open", kMalformed},
      {"1 /", kMalformed},
      {"1 2", kMalformed},
      {"\"open", kMalformed},
  };
  for (const auto& [text, read] : cases) {
    SCOPED_TRACE(text);
    if (read == kMalformed) {
      EXPECT_THROW(Value::Parse(text), std::runtime_error);
    } else {
      EXPECT_EQ(Value::Parse(text).Dump(), read);
    }
  }
}

TEST(Value, NamesWhereATextIsMalformedAndLimitsNesting) {
  const auto error = [](std::string_view json) -> std::string {
    try {
      Value::Parse(json);
    } catch (const std::runtime_error& thrown) {
      return thrown.what();
    }
    return "";
  };
  // Lines and columns count from 1: the closing bracket after the comma is the fourth character of
  // the second line. The 32 characters compared cover just the position, not the wording after it.
  EXPECT_EQ(error("[1,\n 2,]").substr(0, 32), "parse error at line 2, column 4:");
  const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
  // A depth of 100 is the last one accepted.
  EXPECT_EQ(Value::Parse(nested(100)).Dump(), nested(100));
  EXPECT_EQ(error(nested(101)), "nested too deeply");
  // This text is also unfinished, but the depth is exceeded first and so decides the message.
  EXPECT_EQ(error("[" + nested(101) + ","), "nested too deeply");
}

TEST(Value, LeavesOutTopMembersButChecksThem) {
  // Only the outermost object loses the member; the "children" inside "b" stays. A text that is no
  // object comes back whole.
  const Value top = Value::ParseTop(R"({"a": 1, "children": [{"children": 2}], "b": {"children": 3}})", {"children"});
  EXPECT_EQ(top.Dump(), R"({"a":1,"b":{"children":3}})");
  EXPECT_EQ(Value::ParseTop("[1]", {"children"}).Dump(), "[1]");
  // A member that is left out is still parsed, so a bad comma or an overflowing number inside it
  // is an error all the same.
  for (const std::string_view malformed : {R"({"a": 1, "children": [1,]})", R"({"children": [-1e400]})"}) {
    EXPECT_THROW(Value::ParseTop(malformed, {"children"}), std::runtime_error);
  }
  EXPECT_THROW(Value::ParseTop(R"({"children": )" + std::string(101, '['), {"children"}), std::runtime_error);
}

TEST(ExpandTemplate, GivesTheSameTopNodeWhetherOrNotTheWholeFileWasRead) {
  std::string tops[2];
  for (const bool wholeFirst : {false, true}) {
    // Each round gets its own run, so the file loaded in the second cannot help the first.
    const test::PartialRun run({"resources"});
    Resources::AddRoot(Resources::SharePath("tests/assets"));
    // Reads the complete file beforehand in the second round only. The top node taken from it must
    // equal the one read by itself.
    if (wholeFirst) LoadValue("Fixtures/Broken");
    tops[wholeFirst] = ExpandTemplate("Fixtures/Broken", Extent::TopNode).Dump();
  }
  EXPECT_EQ(tops[0], tops[1]);
  EXPECT_EQ(tops[0],
            R"({"layer":"Doll","Body":{"mass":14},"ShapeRenderer":{"shape":"capsule 0 0 0 1.4 0.3","color":"Ink"},)"
            R"("Collider":{"shape":"capsule 0 0 0 1.4 0.3"},"name":"Broken"})");
}

TEST(Resources, APathCannotLeaveTheContentFolders) {
  const test::PartialRun run({"resources"});
  Resources::AddRoot(Resources::SharePath("tests"));
  EXPECT_TRUE(Resources::Find("engine/core_test", {".cpp"}));
  // Refused although the path leads back into the root, as the same file is found without the
  // detour.
  EXPECT_FALSE(Resources::Find("engine/../engine/core_test", {".cpp"}));
  EXPECT_TRUE(Resources::List("../src/app", {".cpp"}).empty());
}

}  // namespace
}  // namespace engine
