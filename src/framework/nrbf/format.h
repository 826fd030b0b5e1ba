#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace framework::nrbf {

/// The bytes are not a stream of the expected record: truncated, foreign or malformed.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The records that an object graph is made of. Those of remote calls and untyped classes are not accepted.
enum class RecordType : std::uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Array = 7,
  BoxedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

/// How a member or an array item is declared.
enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class ArrayShape : std::uint8_t { Single, Jagged };

enum class Primitive : std::uint8_t {
  None = 0,  ///< Not a primitive: the value is a record of its own.
  Boolean = 1,
  Byte = 2,
  Int32 = 8,
  Int64 = 9,
  Single = 11,
  DateTime = 13,
};

/// Bytes in the stream; 0 for a primitive that none of the game's records has.
constexpr std::size_t SizeOf(Primitive primitive) {
  switch (primitive) {
    case Primitive::Boolean:
    case Primitive::Byte:
      return 1;
    case Primitive::Int32:
    case Primitive::Single:
      return 4;
    case Primitive::Int64:
    case Primitive::DateTime:
      return 8;
    default:
      return 0;
  }
}

constexpr int kDateTimeKindShift = 62;  ///< A date's kind lies in the two bits above its ticks.

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

// The classes of the format's standard library.
constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kTypeReferenceClass = "System.UnitySerializationHolder";

}  // namespace framework::nrbf
