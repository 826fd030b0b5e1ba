/*
 * Fills C++ records from a parsed stream, guided by the type descriptions of those records. Each
 * value is read from its record head: nulls empty the target, references are followed to the bytes
 * they name, and the rest is matched against the expected kind. Objects go through a cursor that
 * takes members in declared order and insists that none is missing or left over. One budget is
 * shared by the whole read and shrinks with each reference followed and each allocation for items,
 * so it must be charged before the memory is claimed.
 */
#include "framework/nrbf/reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace framework::nrbf {
namespace {

using detail::As;
using Found = RecordHead::Kind;

// A stream of 1 MiB gets 16 + 8 = 24 MiB. The fixed part leaves room for small files, whose items
// can take far more memory than their bytes in the stream.
constexpr std::size_t kBaseBudget = std::size_t{16} << 20;
constexpr std::size_t kBudgetPerStreamByte = 8;
constexpr std::size_t kLongestLoggedName = 80;

void Expect(bool holds) {
  if (!holds) throw FormatError("a value is not of the expected type");
}

std::string_view ClassNameOf(const Type& type) {
  switch (type.kind) {
    case Kind::List:
      return kListClass;
    case Kind::Dictionary:
      return kDictionaryClass;
    case Kind::TypeReference:
      return kTypeReferenceClass;
    default:
      return type.stored.name;
  }
}

engine::DateTime ReadDateTime(Input& input) {
  constexpr std::int64_t kEndOfYear9999 = 3'155'378'976'000'000'000;
  const auto bits = input.Get<std::uint64_t>();
  // The low bits hold the ticks and the bits above them the kind. Masking leaves a number that
  // cannot be negative, so one upper bound is enough.
  const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << kDateTimeKindShift) - 1));
  if (ticks >= kEndOfYear9999) throw FormatError("a date is out of range");
  // The fourth kind is a local time in the hour that summer time repeats.
  return {ticks, std::min(engine::DateTime::Kind(bits >> kDateTimeKindShift), engine::DateTime::Kind::Local)};
}

void ReadPrimitive(Input& input, Primitive primitive, void* value) {
  if (primitive == Primitive::Boolean) {
    // Any byte but zero counts as true. Copying the raw byte into a bool would be undefined for
    // values other than 0 and 1.
    As<bool>(value) = input.Get<std::uint8_t>() != 0;
  } else if (primitive == Primitive::DateTime) {
    As<engine::DateTime>(value) = ReadDateTime(input);
  } else {
    std::memcpy(value, input.Take(SizeOf(primitive)), SizeOf(primitive));
  }
}

void ReadNull(const Type& type, void* value) {
  // Whatever has an item type, a Nullable or a container, becomes empty. Records and type
  // references have no empty state and are refused.
  if (type.item) {
    type.reset(value, 0);
  } else if (type.kind == Kind::String) {
    As<std::string>(value).clear();
  } else if (type.kind == Kind::Boxed) {
    As<Boxed>(value) = {};
  } else {
    throw FormatError("a required object is null");
  }
}

}  // namespace

// Gives the declared type of the next member and moves on, without touching the input. The caller
// must then read or skip exactly that member, or the two fall out of step.
Primitive Reader::Cursor::Advance() {
  if (next == layout.members.size()) throw FormatError(fmt::format("{} has too few members", layout.name));
  return layout.members[next++];
}

void Reader::Cursor::ExpectEnd() const {
  if (next < layout.members.size()) throw FormatError(fmt::format("{} has too many members", layout.name));
}

// The parser walks the whole stream here, so a malformed one is refused before any record is
// filled.
Reader::Reader(std::span<const std::uint8_t> stream)
    : _parser(stream), _budget(kBaseBudget + kBudgetPerStreamByte * stream.size()) {}

void Reader::Read(const Type& type, void* root) {
  Input input = _parser.Root();
  ReadValue(input, _parser.ReadHead(input), type, root, 0);
}

std::string Reader::RootClassName() {
  Input input = _parser.Root();
  const RecordHead head = _parser.ReadHead(input);
  Expect(head.kind == Found::Object);
  return std::string(head.layout->name);
}

void Reader::ReadMember(Cursor& cursor, const Type& type, void* member) {
  // The declaration in the stream is compared before a byte of the value is taken, so a member of
  // another width cannot shift those after it.
  Expect(cursor.Advance() == type.primitive);
  if (type.kind == Kind::Primitive) return ReadPrimitive(cursor.input, type.primitive, member);
  ReadValue(cursor.input, _parser.ReadHead(cursor.input), type, member, cursor.depth + 1);
}

// The depth may restart at 1, because the walk has already measured this member from at least that
// level.
void Reader::SkipMember(Cursor& cursor) { _parser.SkipMember(cursor.input, cursor.Advance(), 1); }

void Reader::ReadValue(Input& input, const RecordHead& head, const Type& type, void* value, int depth) {
  // The walk bounds nesting in place but does not follow references. This check also stops objects
  // that refer to each other in a circle.
  if (depth > Parser::kMaxDepth) throw FormatError("objects refer to each other too deeply");
  if (head.kind == Found::Nulls) return ReadNull(type, value);
  if (head.kind == Found::Reference) {
    Input target = Follow(head.id);
    // The parser notes no references as objects, so the target's head is not another reference and
    // this step happens once per value.
    return ReadValue(target, _parser.ReadHead(target), type, value, depth);
  }

  switch (type.kind) {
    case Kind::Nullable:
      // The contained value may need memory of its own. It is then read from the same head, which
      // has already been taken from the input.
      Spend(type.item->size);
      type.reset(value, 1);
      return ReadValue(input, head, *type.item, type.items(value), depth);
    case Kind::String:
      Expect(head.kind == Found::String);
      if (IsTooLong(type, head.text)) throw FormatError("a text is longer than the game allows");
      As<std::string>(value) = head.text;
      return;
    case Kind::Boxed:
      return ReadBoxed(input, head, As<Boxed>(value));
    case Kind::Array:
      return ReadItems(input, head, head.count, type, value, depth);
    default:
      // Lists, dictionaries, type references and records are all objects. A primitive can get here
      // from inside a Nullable, and it has no object form.
      Expect(head.kind == Found::Object && type.kind != Kind::Primitive);
      return ReadObject({input, *head.layout, depth}, type, value);
  }
}

// The cursor is a copy but refers to the caller's input, so an object stored in place leaves that
// input just after its last member.
void Reader::ReadObject(Cursor cursor, const Type& type, void* object) {
  if (const std::string_view name = cursor.layout.name; name != ClassNameOf(type)) {
    // The name comes from the stream and may be very long, so the message is given a shortened
    // one.
    throw FormatError(fmt::format("found {} in place of {}", name.substr(0, kLongestLoggedName), ClassNameOf(type)));
  }
  if (type.kind == Kind::List) {
    ReadList(cursor, type, object);
  } else if (type.kind == Kind::Dictionary) {
    ReadDictionary(cursor, type, object);
  } else if (type.kind == Kind::TypeReference) {
    ReadMember(cursor, kTypeOf<std::string>, &As<TypeReference>(object).FullName);
    SkipMember(cursor);  // What kind of thing is referred to.
    SkipMember(cursor);  // Its library.
  } else {
    ReadRecord(cursor, type, object);
  }
  cursor.ExpectEnd();
}

void Reader::ReadRecord(Cursor& cursor, const Type& type, void* record) {
  if (type.stored.blankFirstSet) {
    // The first set is skipped by position, once per member. A record of three members must
    // therefore have six in the stream, of which the last three are read.
    ForEachMember(type, record, [&](std::string_view, const Type&, void*) { SkipMember(cursor); });
  }
  ForEachMember(type, record, [&](std::string_view, const Type& memberType, void* member) {
    ReadMember(cursor, memberType, member);
  });
  // Runs once all members are filled, so a check may compare them with each other.
  if (type.check) type.check(record);
}

void Reader::ReadList(Cursor& cursor, const Type& type, void* list) {
  // The array is referred to before the count is known, so its input is kept aside until the count
  // has been read.
  Input storage = TakeReferredArray(cursor);
  Expect(cursor.Advance() == Primitive::Int32);
  const std::size_t count = cursor.input.GetCount();
  SkipMember(cursor);  // The modification counter.
  ReadItems(storage, _parser.ReadHead(storage), count, type, list, cursor.depth);
}

void Reader::ReadDictionary(Cursor& cursor, const Type& type, void* dictionary) {
  SkipMember(cursor);  // The modification counter.
  SkipMember(cursor);  // The comparer.
  SkipMember(cursor);  // The size of the hash table.
  // A dictionary that never held anything has no member for its entries.
  if (cursor.next == cursor.layout.members.size()) return type.reset(dictionary, 0);

  Input storage = TakeReferredArray(cursor);
  const RecordHead array = _parser.ReadHead(storage);
  // There is no separate count: every slot of the array is an entry.
  ReadItems(storage, array, array.count, type, dictionary, cursor.depth);
}

/// Reads the first `count` items of an array, and stops there.
void Reader::ReadItems(Input& input, const RecordHead& array, std::size_t count, const Type& type, void* container,
                       int depth) {
  const Type& item = *type.item;
  Expect(array.kind == Found::Array && array.primitive == item.primitive);
  if (count > array.count) throw FormatError("a list is longer than its array");
  if (count > type.longest) throw FormatError("a list is longer than the game allows");
  // Paid before the container is resized, so a large count fails without allocating.
  Spend(count * item.size);
  type.reset(container, count);

  for (std::size_t index = 0; index < count;) {
    if (item.kind == Kind::Primitive) {
      ReadPrimitive(input, item.primitive, type.ItemAt(container, index++));
      continue;
    }
    const RecordHead head = _parser.ReadHead(input);
    // A run may reach past the wanted items into the spare slots of a list. With 5 items in 8
    // slots and a run of 4 from index 4, the end is min(5, 8) = 5. The walk has refused empty
    // runs, so each head moves the index on.
    const std::size_t end = std::min(count, index + (head.kind == Found::Nulls ? head.count : 1));
    while (index < end) ReadValue(input, head, item, type.ItemAt(container, index++), depth + 1);
  }
}

void Reader::ReadBoxed(Input& input, const RecordHead& head, Boxed& boxed) {
  if (head.kind == Found::String) {
    boxed = std::string(head.text);
  } else {
    // A null has been handled by ReadValue, which leaves a string or a boxed Single.
    Expect(head.kind == Found::BoxedPrimitive && head.primitive == Primitive::Single);
    boxed = input.Get<float>();
  }
}

/// An array is never stored inside the object that owns it: the member is a reference.
Input Reader::TakeReferredArray(Cursor& cursor) {
  Expect(cursor.Advance() == Primitive::None);
  const RecordHead head = _parser.ReadHead(cursor.input);
  Expect(head.kind == Found::Reference);
  // The array's own head is still unread in the input that is returned.
  return Follow(head.id);
}

Input Reader::Follow(std::int32_t id) {
  const Input target = _parser.Find(id);
  // Charged on every visit: an object of 1,000 bytes that is referred to 50 times costs 50,000.
  Spend(target.Left());
  return target;
}

void Reader::Spend(std::size_t bytes) {
  // Comparing before subtracting keeps the unsigned budget from wrapping round to a huge number.
  if (bytes > _budget) throw FormatError("the stream unfolds to far more than its size");
  _budget -= bytes;
}

}  // namespace framework::nrbf
