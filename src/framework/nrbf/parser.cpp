/*
 * Walks an MS-NRBF stream once, record by record, and notes the bytes that each object, array or
 * string with a positive id covers. The walk collects class declarations and references too; when
 * it ends, the ids are sorted and every reference is looked up. From then on a caller gets a
 * record's bytes by id, reads its head, and takes or skips what follows. Heads point into the
 * class table and texts are views, so they depend on the parser and on the stream's memory.
 */
#include "framework/nrbf/parser.h"

#include <fmt/core.h>

#include <algorithm>

namespace framework::nrbf {
namespace {

using Kind = RecordHead::Kind;

// A size of zero marks a type that cannot be stored bare, so later code may multiply by the size
// or take that many bytes.
Primitive ReadPrimitiveType(Input& input) {
  const auto primitive = input.Get<Primitive>();
  if (SizeOf(primitive) == 0) throw FormatError(fmt::format("unknown primitive type {}", int(primitive)));
  return primitive;
}

/// Reads what follows a member's or an item's binary type. All that matters of it is whether the value is stored bare.
Primitive ReadTypeDetails(Input& input, BinaryType type) {
  switch (type) {
    case BinaryType::Primitive:
      return ReadPrimitiveType(input);
    case BinaryType::PrimitiveArray:
      // The inner type is checked and dropped: the array itself is a record of its own, so the
      // member counts as None.
      ReadPrimitiveType(input);
      return Primitive::None;
    case BinaryType::SystemClass:
      input.GetString();
      return Primitive::None;
    case BinaryType::Class:
      input.GetString();
      input.Get<std::int32_t>();  // Its library.
      return Primitive::None;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
      return Primitive::None;
  }
  // Reached when the byte from the stream matches none of the enumerators above.
  throw FormatError(fmt::format("unknown member type {}", int(type)));
}

// Array names its item type after the length, PrimitiveArray names just the primitive, and the
// object and string arrays name nothing, so their items stay None and are read as records.
RecordHead ReadArray(Input& input, RecordType type) {
  RecordHead head{.kind = Kind::Array, .id = input.Get<std::int32_t>()};
  if (type == RecordType::Array) {
    const auto shape = input.Get<ArrayShape>();
    const std::size_t rank = input.GetCount();
    // With one dimension and no lower bounds, exactly one length follows, which is what the next
    // read relies on.
    if (shape > ArrayShape::Jagged || rank != 1) throw FormatError("an array is not a plain row of items");
  }
  head.count = input.GetCount();
  if (type == RecordType::Array) head.primitive = ReadTypeDetails(input, input.Get<BinaryType>());
  if (type == RecordType::PrimitiveArray) head.primitive = ReadPrimitiveType(input);
  return head;
}

// Library records may stand before any record. They are passed over here, so no caller has to
// expect one.
RecordType ReadRecordType(Input& input) {
  auto type = input.Get<RecordType>();
  for (; type == RecordType::Library; type = input.Get<RecordType>()) {
    input.Get<std::int32_t>();
    input.GetString();
  }
  return type;
}

}  // namespace

// The starting kind merely lets the loop begin. Bytes after the end record are not looked at.
Parser::Parser(std::span<const std::uint8_t> stream) {
  Input input(stream);
  ReadStreamHeader(input);
  for (Kind kind = Kind::Object; kind != Kind::End;) {
    kind = SkipRecord(input, 0).kind;
    if (kind == Kind::Nulls || kind == Kind::Reference || kind == Kind::BoxedPrimitive) {
      throw FormatError("a value stands outside any object");
    }
  }
  // From here on a class declaration is skipped by its stored size and nothing more is noted.
  // Skipping members later would otherwise append to the sorted list of objects.
  _walking = false;
  CheckIds();
}

void Parser::ReadStreamHeader(Input& input) {
  const auto type = input.Get<RecordType>();
  _rootId = input.Get<std::int32_t>();
  input.Get<std::int32_t>();  // The headers of a remote call.
  const auto major = input.Get<std::int32_t>();
  const auto minor = input.Get<std::int32_t>();
  if (type != RecordType::StreamHeader || major != kMajorVersion || minor != kMinorVersion) {
    throw FormatError("not an MS-NRBF stream");
  }
}

// Sorting has to come first: both the search for neighbours with equal ids and the binary search
// in Find depend on it. References are checked this late because an object may stand after the
// reference to it.
void Parser::CheckIds() {
  std::ranges::sort(_objects, {}, &Location::id);
  if (std::ranges::adjacent_find(_objects, {}, &Location::id) != _objects.end()) {
    throw FormatError("two objects have the same id");
  }
  for (const std::int32_t id : _references) Find(id);
}

Input Parser::Find(std::int32_t id) const {
  const auto object = std::ranges::lower_bound(_objects, id, {}, &Location::id);
  if (object == _objects.end() || object->id != id) throw FormatError(fmt::format("object {} is missing", id));
  return Input(object->bytes);
}

// Leaves the input at the first member or item, or at the value of a boxed primitive. A string is
// the exception, since its text is already taken.
RecordHead Parser::ReadHead(Input& input) {
  switch (const RecordType type = ReadRecordType(input)) {
    case RecordType::ClassWithId:
      return ReadInstance(input);
    case RecordType::SystemClass:
    case RecordType::Class:
      return ReadClass(input, type);
    case RecordType::Array:
    case RecordType::PrimitiveArray:
    case RecordType::ObjectArray:
    case RecordType::StringArray:
      return ReadArray(input, type);
    case RecordType::String:
      return {.kind = Kind::String, .id = input.Get<std::int32_t>(), .text = input.GetString()};
    case RecordType::BoxedPrimitive:
      return {.kind = Kind::BoxedPrimitive, .primitive = ReadPrimitiveType(input)};
    case RecordType::Reference:
      return {.kind = Kind::Reference, .id = input.Get<std::int32_t>()};
    case RecordType::Null:
      return {.kind = Kind::Nulls, .count = 1};
    case RecordType::ShortNullRun:
      return {.kind = Kind::Nulls, .count = input.Get<std::uint8_t>()};
    case RecordType::NullRun:
      return {.kind = Kind::Nulls, .count = input.GetCount()};
    case RecordType::End:
      return {.kind = Kind::End};
    default:
      throw FormatError(fmt::format("unknown record type {}", int(type)));
  }
}

// The record holds its own id and then the id of the object that declared the class. If object 3
// declared it, object 7 of the same class starts with 7, 3. During the walk the declaration must
// therefore come earlier in the stream.
RecordHead Parser::ReadInstance(Input& input) {
  const auto id = input.Get<std::int32_t>();
  const auto declared = _classes.find(input.Get<std::int32_t>());
  if (declared == _classes.end()) throw FormatError("an object is of a class that was not declared");
  return {.kind = Kind::Object, .id = id, .layout = &declared->second};
}

RecordHead Parser::ReadClass(Input& input, RecordType type) {
  const auto id = input.Get<std::int32_t>();
  // Map entries do not move when others are added, so the layout pointers in heads stay valid.
  const auto [entry, isNew] = _classes.try_emplace(id);
  ClassLayout& layout = entry->second;
  const RecordHead head{.kind = Kind::Object, .id = id, .layout = &layout};
  if (!_walking) {
    // A second reading of the same record knows the layout already and jumps straight to the
    // member values.
    input.Take(layout.declarationSize);
    return head;
  }
  if (!isNew) throw FormatError("two classes have the same id");

  const std::size_t leftBefore = input.Left();
  const std::string_view name = input.GetString();
  // A generic name such as "List`1[[System.Int32]]" is kept as "List`1"; a name without a bracket
  // is kept whole.
  layout.name = name.substr(0, name.find('['));
  const std::size_t count = input.GetCount();
  for (std::size_t member = 0; member < count; ++member) input.GetString();
  // The type bytes of all members come first and their details follow in the same order, so the
  // bytes are taken as one block before any detail is read.
  for (const std::uint8_t memberType : std::span(input.Take(count), count)) {
    layout.members.push_back(ReadTypeDetails(input, BinaryType(memberType)));
  }
  if (type == RecordType::Class) input.Get<std::int32_t>();  // Its library.
  // Counts everything after the id, including the library, so that a later skip ends exactly at
  // the first value.
  layout.declarationSize = leftBefore - input.Left();
  return head;
}

// Recursion goes through members and items, one level deeper each time, and the limit keeps a
// deeply nested stream from exhausting the stack.
RecordHead Parser::SkipRecord(Input& input, int depth) {
  if (depth > kMaxDepth) throw FormatError("objects are nested too deeply");
  // Taking zero bytes gives the current position. Library records in front of the object fall
  // within its noted bytes, and ReadHead passes over them again.
  const std::uint8_t* start = input.Take(0);
  const RecordHead head = ReadHead(input);
  switch (head.kind) {
    case Kind::Object:
      for (const Primitive member : head.layout->members) SkipMember(input, member, depth + 1);
      break;
    case Kind::Array:
      SkipItems(input, head.primitive, head.count, depth + 1);
      break;
    case Kind::String:
      break;
    case Kind::BoxedPrimitive:
      input.Take(SizeOf(head.primitive));
      return head;
    case Kind::Reference:
      if (_walking) _references.push_back(head.id);
      return head;
    case Kind::End:
      if (depth > 0) throw FormatError("the stream ends inside an object");
      return head;
    case Kind::Nulls:
      return head;
  }
  // A value stored in place has a negative id, and nothing can refer to it.
  if (_walking && head.id > 0) _objects.push_back({head.id, {start, input.Take(0)}});
  return head;
}

void Parser::SkipMember(Input& input, Primitive primitive, int depth) {
  if (primitive == Primitive::None) {
    // A count of one means that a run of two nulls is refused here: it would cover more than this
    // member.
    SkipItems(input, primitive, 1, depth);
  } else {
    input.Take(SizeOf(primitive));
  }
}

void Parser::SkipItems(Input& input, Primitive primitive, std::size_t count, int depth) {
  if (primitive != Primitive::None) {
    input.Take(count * SizeOf(primitive));
    return;
  }
  while (count > 0) {
    const RecordHead head = SkipRecord(input, depth);
    const std::size_t passed = head.kind == Kind::Nulls ? head.count : 1;
    // Five items may be a record, a run of three nulls and a record: the count goes 5, 4, 1, 0. A
    // run of three with two items left is refused, and so is an empty run, which fills no item.
    if (passed == 0 || passed > count) throw FormatError("a run of nulls does not fit");
    count -= passed;
  }
}

}  // namespace framework::nrbf
