/*
 * Checks the reader and writer of MS-NRBF streams. One test encodes a value and decodes it again;
 * the others put records together by hand with Output, to reach layouts and errors that the writer
 * would not produce. The hand-made streams share a prefix that declares the root class and stops
 * where its member values begin, and malformed ones must end in a FormatError with a fitting
 * message.
 */
#include "framework/nrbf/nrbf.h"

#include <gmock/gmock.h>

#include "framework/nrbf/byte_stream.h"

namespace framework::nrbf {
namespace {

using enum RecordType;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Cross };

// Can refer to its own kind, which lets a stream describe nesting and cycles. The order in
// ListMembers matters, as stored members are matched by position.
struct Chain {
  static constexpr StoredClass kStoredAs{.name = "Chain"};
  void ListMembers(Members& members) {
    members.Add("next", next);
    members.Add("names", names);
  }

  std::shared_ptr<Chain> next;
  std::vector<std::optional<std::string>> names;
};

struct Everything {
  static constexpr StoredClass kStoredAs{.name = "Everything", .blankFirstSet = true};
  void ListMembers(Members& members) {
    members.Add("Big", big);
    members.Add("Mood", mood);
    members.Add("Names", names);
    members.Add("Moods", moods);
    members.Add("Empty", empty);
  }
  bool operator==(const Everything&) const = default;

  std::int64_t big = 0;
  Mood mood = Mood::Calm;
  std::vector<std::optional<std::string>> names;
  Dictionary<std::string, Mood> moods;
  Dictionary<int, float> empty;
};

/// A stream made by hand, up to where the two members of its root `Chain` (id 1) are due.
Output BeginChain() {
  Output stream;
  // The header gives the root id 1, the header id -1 and version 1.0. The class record that
  // follows takes id 1, so it is the root.
  stream.Put(StreamHeader, 1, -1, 1, 0, SystemClass, 1);
  stream.PutString("Chain");
  stream.PutCount(2);
  stream.PutString("members may");
  stream.PutString("have any name");
  stream.Put(BinaryType::Object, BinaryType::StringArray);
  return stream;
}

// Appends End in all cases, so a list of values that is too short makes the reader meet End inside
// an object.
template <class... Values>
engine::Bytes ChainOf(Values... values) {
  Output stream = BeginChain();
  stream.Put(values..., End);
  return stream.Finish();
}

// Each object reuses the class of object 1 and sits in the first member of the one before, 99,998
// levels deep. The reader has to stop by its own limit before the call stack runs out.
engine::Bytes DeeplyNested() {
  Output stream = BeginChain();
  for (int id = 2; id < 100'000; ++id) stream.Put(ClassWithId, id, 1);
  return stream.Finish();
}

// About 150 KB of stream, 100,000 characters plus 10,000 references of five bytes, would unfold
// into 10,000 copies of the string, a billion characters.
engine::Bytes OneLongStringManyTimes() {
  constexpr int kTimes = 10'000;
  Output stream = BeginChain();
  stream.Put(Null, Reference, 2, String, 3);
  stream.PutString(std::string(100'000, 'x'));
  stream.Put(StringArray, 2, kTimes);
  for (int item = 0; item < kTimes; ++item) stream.Put(Reference, 3);
  stream.Put(End);
  return stream.Finish();
}

TEST(Nrbf, WhatIsWrittenReadsBackAndTrailingBytesAreIgnored) {
  Everything written{.big = -(std::int64_t{1} << 40), .mood = Mood::Cross, .moods = {{"b", Mood::Cross}, {"a", {}}}};
  // Leaves nulls at 2 to 299, a run of 298 that one byte cannot count. The empty string at 300
  // must not come back as null.
  written.names.resize(400);
  written.names[1] = std::string(20'000, 'n');
  written.names[300] = "";

  engine::Bytes stream = Encode(written);
  stream.insert(stream.end(), 50, 0xff);
  EXPECT_EQ(Decode<Everything>(stream), written);
  EXPECT_EQ(RootClassName(stream), "Everything");
}

TEST(Nrbf, MembersAreMatchedByPosition) {
  // The root's next points ahead to object 2, which is defined after the root is complete. Object
  // 2 has a null next and an array of one null string.
  const Chain chain = Decode<Chain>(ChainOf(Reference, 2, Null, ClassWithId, 2, 1, Null, StringArray, 3, 1, Null));
  ASSERT_TRUE(chain.next);
  EXPECT_EQ(chain.next->names.size(), 1u);
}

TEST(Nrbf, HostileStreamsAreRefused) {
  constexpr int kHuge = 0x7fff'ffff;
  // Reference 1 makes the root its own next, an endless chain. The string length -1 followed by 7
  // is read in groups of seven bits: 28 ones plus 7 << 28 gives 0x7fffffff, far beyond the data
  // left. Huge array counts must be refused before memory is reserved for them.
  const std::pair<engine::Bytes, const char*> cases[] = {
      {engine::Bytes(100, 'x'), "not an MS-NRBF stream"},
      {Encode(Everything()), "found Everything in place of Chain"},
      {ChainOf(Reference, 1, Null), "too deeply"},
      {DeeplyNested(), "too deeply"},
      {ChainOf(Reference, 7, Null), "object 7 is missing"},
      {ChainOf(ClassWithId, 2, 9), "not declared"},
      {ChainOf(Null, Null, StringArray, 1, 0), "same id"},
      {ChainOf(RecordType(21)), "unknown record type 21"},
      {ChainOf(Null), "ends inside an object"},
      {ChainOf(NullRun, 2), "does not fit"},
      {ChainOf(Null, StringArray, 2, 1, NullRun, 0), "does not fit"},
      {ChainOf(Null, StringArray, 2, -1), "negative"},
      {ChainOf(Null, PrimitiveArray, 2, kHuge, Primitive::Int64), "cut short"},
      {ChainOf(Null, String, 2, -1, std::uint8_t{7}), "cut short"},
      {ChainOf(Null, BoxedPrimitive, Primitive::Int32, 5), "not of the expected type"},
      {ChainOf(Null, StringArray, 2, kHuge, NullRun, kHuge), "far more than its size"},
      {OneLongStringManyTimes(), "far more than its size"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { Decode<Chain>(hostile.first); }, ThrowsMessage<FormatError>(HasSubstr(hostile.second)));
  }
}

}  // namespace
}  // namespace framework::nrbf
