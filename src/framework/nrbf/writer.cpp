/*
 * Turns a record and all it holds into an MS-NRBF stream. The root is written at once; an object
 * met on the way leaves a reference and joins a queue, which is worked off until it is empty,
 * while strings and value types are written in place. Ids are given out at the first mention, so
 * the order of the calls decides every number in the output. The queue holds plain pointers, so
 * the root must stay alive and unchanged until the end.
 */
#include "framework/nrbf/writer.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace framework::nrbf {
namespace {

using detail::As;

constexpr std::int32_t kRootId = 1;
// Libraries and objects draw on the same numbers, so the first free id after these two is 3.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoCallHeaders = -1;
constexpr std::int32_t kReferenceToType = 4;  ///< As opposed to one to a library or a module.

/// The length of the array behind a list that was filled one item at a time.
std::size_t ListCapacity(std::size_t count) { return count == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(count)); }

/// The table of a dictionary that was filled one entry at a time. It is only a hint: a reader grows the table at need.
std::size_t HashSize(std::size_t count) {
  constexpr std::size_t kSizes[] = {3, 7, 17, 37, 89, 197, 431, 919, 1931};
  // Picks the first size that is not below the count: 10 gives 17. The search leaves out the last
  // entry, so anything above 919 gives 1931 and not the end of the table.
  return *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, count);
}

// The reverse of the reader's split. The ticks must fit below the shift, or they would run into
// the kind.
std::uint64_t Packed(engine::DateTime time) {
  return static_cast<std::uint64_t>(time.ticks) | static_cast<std::uint64_t>(time.kind) << kDateTimeKindShift;
}

// An empty string or container is not null: it is written as itself.
bool IsNull(const Type& type, void* value) { return type.kind == Kind::Nullable && type.count(value) == 0; }

/// What the reader would refuse is not written either, so that whatever is saved can be loaded again.
void CheckLimits(const Type& type, void* value) {
  // The same limits that the reader applies to texts and item counts.
  const bool isContainer = type.kind == Kind::Array || type.kind == Kind::List || type.kind == Kind::Dictionary;
  if ((type.kind == Kind::String && IsTooLong(type, As<std::string>(value))) ||
      (isContainer && type.count(value) > type.longest)) {
    throw FormatError("a text or a list is longer than the game allows");
  }
  if (type.check) type.check(value);
}

}  // namespace

std::vector<std::uint8_t> Writer::Write(const Type& type, void* root) && {
  _output.Put(RecordType::StreamHeader, kRootId, kNoCallHeaders, kMajorVersion, kMinorVersion);
  _output.Put(RecordType::Library, kLibraryId);
  _output.PutString(kGameLibrary);
  _nextId = kLibraryId + 1;

  // The root does not pass through WriteValue, which checks the other values, so it is checked
  // here.
  CheckLimits(type, root);
  WriteRecord(kRootId, type, root);
  for (; !_pending.empty(); _pending.pop_front()) {
    // Writing an object may add more to the back of the queue, so the loop goes on until nothing
    // new is mentioned.
    const Pending next = _pending.front();
    (this->*next.write)(next.id, *next.type, next.object);
  }
  _output.Put(RecordType::End);
  return _output.Finish();
}

void Writer::WriteValue(const Type& type, void* value) {
  CheckLimits(type, value);
  switch (type.kind) {
    case Kind::Primitive:
      if (type.primitive == Primitive::DateTime) return _output.Put(Packed(As<engine::DateTime>(value)));
      return _output.PutBytes(value, type.size);
    case Kind::String:
      return WriteString(As<std::string>(value));
    case Kind::Boxed:
      return WriteBoxed(As<Boxed>(value));
    case Kind::TypeReference:
      // The id is shared by all references to the same type name, so the object behind them is
      // written once.
      return Refer(&Writer::WriteTypeReference, type, value, &_typeReferences[As<TypeReference>(value).FullName]);
    case Kind::Record:
      // A value type gets a negative id, which nothing refers to: with 5 as the next number it is
      // written as -5, and 6 comes next. It still uses up a number.
      return type.stored.byValue ? WriteRecord(-_nextId++, type, value) : Refer(&Writer::WriteRecord, type, value);
    case Kind::Nullable:
      // The inner value goes through WriteValue again, so its own limits are checked too.
      return IsNull(type, value) ? WriteNulls(1) : WriteValue(*type.item, type.items(value));
    case Kind::Array:
      return Refer(&Writer::WriteArray, type, value);
    case Kind::List:
      return Refer(&Writer::WriteList, type, value);
    case Kind::Dictionary:
      return Refer(&Writer::WriteDictionary, type, value);
  }
}

void Writer::WriteBlank(const Type& type) {
  // Eight zero bytes serve every primitive, so none may be wider than that.
  constexpr std::uint64_t kZero = 0;
  if (type.kind == Kind::Primitive) {
    _output.PutBytes(&kZero, SizeOf(type.primitive));
  } else if (type.blank) {
    // A type that supplies a blank instance is written from it; the remaining types can simply be
    // null.
    WriteValue(type, type.blank());
  } else {
    WriteNulls(1);
  }
}

void Writer::WriteBoxed(const Boxed& boxed) {
  if (const auto* number = std::get_if<float>(&boxed)) {
    _output.Put(RecordType::BoxedPrimitive, Primitive::Single, *number);
  } else if (const auto* text = std::get_if<std::string>(&boxed)) {
    WriteString(*text);
  } else {
    // An empty Boxed becomes a null, which the reader turns back into an empty one.
    WriteNulls(1);
  }
}

void Writer::WriteString(std::string_view text) {
  // A text seen for the first time gets an entry with id 0, which Mention replaces. If "Time" gets
  // id 5, its record is written here, and the next "Time" is just a reference to 5.
  Id& id = _strings[text];
  if (Mention(id)) {
    WriteStringRecord(id, text);
  } else {
    _output.Put(RecordType::Reference, id);
  }
}

void Writer::WriteStringRecord(Id id, std::string_view text) {
  _output.Put(RecordType::String, id);
  _output.PutString(text);
}

void Writer::WriteNulls(std::size_t count) {
  // One null has a record type of its own, 2 to 255 fit the short run with its one-byte count, and
  // 256 or more need the long run. Zero writes nothing, which WriteItems relies on.
  if (count == 1) {
    _output.Put(RecordType::Null);
  } else if (count > std::numeric_limits<std::uint8_t>::max()) {
    _output.Put(RecordType::NullRun);
    _output.PutCount(count);
  } else if (count > 0) {
    _output.Put(RecordType::ShortNullRun, static_cast<std::uint8_t>(count));
  }
}

void Writer::WriteRecord(Id id, const Type& type, void* record) {
  BeginObject(id, type, record);
  // The complete blank set comes before the first real value, as the reader expects.
  if (type.stored.blankFirstSet) {
    ForEachMember(type, record, [&](std::string_view, const Type& memberType, void*) { WriteBlank(memberType); });
  }
  ForEachMember(type, record,
                [&](std::string_view, const Type& memberType, void* member) { WriteValue(memberType, member); });
}

void Writer::WriteList(Id id, const Type& type, void* list) {
  BeginObject(id, type, list);
  // The order is fixed: the storage, the count, the modification counter. The storage is written
  // later from this same list.
  Refer(&Writer::WriteStorage, type, list);
  _output.PutCount(type.count(list));
  _output.PutCount(type.count(list));  // The modification counter.
}

void Writer::WriteDictionary(Id id, const Type& type, void* dictionary) {
  const Type& key = *type.item->key;
  BeginObject(id, type, dictionary);
  _output.PutCount(type.count(dictionary));  // The modification counter.
  // Dictionaries with the same key type share one comparer. It has no object behind it, hence the
  // null pointer.
  Refer(&Writer::WriteComparer, key, nullptr, &_comparers[&key]);
  _output.PutCount(HashSize(type.count(dictionary)));
  Refer(&Writer::WriteStorage, type, dictionary);
}

// A comparer is a class declaration with no values after it.
void Writer::WriteComparer(Id id, const Type& key, void*) { WriteClass(id, DeclareComparer(key)); }

void Writer::WriteTypeReference(Id id, const Type& type, void* reference) {
  BeginObject(id, type, reference);
  // These strings get fresh ids and bypass the table of texts, so an equal text elsewhere has a
  // record of its own. Setting the last mention by hand keeps the numbering as Mention would leave
  // it.
  WriteStringRecord(_lastMentioned = _nextId++, As<TypeReference>(reference).FullName);
  _output.Put(kReferenceToType);
  WriteStringRecord(_lastMentioned = _nextId++, kGameLibrary);
}

void Writer::WriteArray(Id id, const Type& type, void* array) {
  const bool ofPrimitives = type.item->kind == Kind::Primitive;
  // Items that are not primitives are taken to be strings here; other item types belong in a List.
  _output.Put(ofPrimitives ? RecordType::PrimitiveArray : RecordType::StringArray, id);
  _output.PutCount(type.count(array));
  if (ofPrimitives) _output.Put(type.item->primitive);
  WriteItems(type, array, 0);
}

/// The array behind a list or a dictionary.
void Writer::WriteStorage(Id id, const Type& type, void* container) {
  const TypeDeclaration item = DeclareType(*type.item);
  const std::size_t count = type.count(container);
  // A list of 5 items gets 8 slots, 3 of them spare, while a dictionary gets exactly as many as it
  // has entries.
  const std::size_t length = type.kind == Kind::List ? ListCapacity(count) : count;
  const bool jagged = item.binaryType == BinaryType::PrimitiveArray || item.binaryType == BinaryType::StringArray;

  _output.Put(RecordType::Array, id, jagged ? ArrayShape::Jagged : ArrayShape::Single);
  _output.PutCount(1);  // The rank.
  _output.PutCount(length);
  _output.Put(item.binaryType);
  WriteTypeDetails(item);

  // Spare slots make one run of nulls, except among values, which are zero, and among arrays, which take no runs.
  const bool oneByOne = jagged || type.item->stored.byValue;
  WriteItems(type, container, oneByOne ? 0 : length - count);
  for (std::size_t slot = count; oneByOne && slot < length; ++slot) WriteBlank(*type.item);
}

void Writer::WriteItems(const Type& type, void* container, std::size_t spare) {
  std::size_t nulls = 0;
  for (std::size_t index = 0, count = type.count(container); index < count; ++index) {
    void* item = type.ItemAt(container, index);
    if (IsNull(*type.item, item)) {
      ++nulls;
    } else {
      // Nulls are held back until a real item follows, so neighbours share one run.
      if (nulls > 0) WriteNulls(std::exchange(nulls, 0));
      WriteValue(*type.item, item);
    }
  }
  // Nulls at the end join the spare slots: 5 items in 8 slots, the last two null, end in a single
  // run of 5. The reader cuts that run off at the list's count.
  WriteNulls(nulls + spare);
}

void Writer::BeginObject(Id id, const Type& type, void* object) {
  // The first object of a type carries the class declaration under its own id, and later ones name
  // that id. Types are told apart by address, so each class needs a single Type object.
  if (const auto [declared, isFirst] = _classes.try_emplace(&type, id); isFirst) {
    WriteClass(id, DeclareClass(type, object));
  } else {
    _output.Put(RecordType::ClassWithId, id, declared->second);
  }
}

void Writer::WriteClass(Id id, const ClassDeclaration& declaration) {
  const bool isGameClass = declaration.type.binaryType == BinaryType::Class;
  _output.Put(isGameClass ? RecordType::Class : RecordType::SystemClass, id);
  _output.PutString(declaration.type.className);
  _output.PutCount(declaration.members.size());
  // Three passes, because the format groups all names, then all type bytes, then all details.
  // Merging the loops would make the stream unreadable.
  for (const MemberDeclaration& member : declaration.members) _output.PutString(member.name);
  for (const MemberDeclaration& member : declaration.members) _output.Put(member.type.binaryType);
  for (const MemberDeclaration& member : declaration.members) WriteTypeDetails(member.type);
  if (isGameClass) _output.Put(kLibraryId);
}

void Writer::WriteTypeDetails(const TypeDeclaration& type) {
  // What is written here must match, field for field, what the parser's ReadTypeDetails takes for
  // the same binary type.
  if (type.primitive != Primitive::None) _output.Put(type.primitive);
  if (!type.className.empty()) _output.PutString(type.className);
  if (type.binaryType == BinaryType::Class) _output.Put(kLibraryId);
}

void Writer::Refer(WriteFunction write, const Type& type, void* object, Id* sharedId) {
  Id ownId = 0;
  Id& id = sharedId ? *sharedId : ownId;
  // Queued at the first mention only; later mentions of a shared id add just a reference. Without
  // a shared id, each call queues the object anew.
  if (Mention(id)) _pending.push_back({write, id, &type, object});
  _output.Put(RecordType::Reference, id);
}

bool Writer::Mention(Id& id) {
  // Zero means that no number has been given yet, and real ids do not use it.
  const bool isFirst = id == 0;
  if (isFirst) id = _nextId;
  // Every mention uses up a number, unless it repeats the one just before.
  if (std::exchange(_lastMentioned, id) != id) ++_nextId;
  // Example with 5 as the next number: a new object takes 5 and leaves 6. Mentioning 5 again at
  // once changes nothing. Mentioning 3 after that moves the next number to 7, so 6 stays unused.
  return isFirst;
}

}  // namespace framework::nrbf
