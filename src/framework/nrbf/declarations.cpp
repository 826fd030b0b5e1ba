/*
 * Turns the codec's type descriptions into the class names, member lists and type tags that a
 * stream announces. DeclareClass joins DeclareType, which picks the tag, with DeclareMembers,
 * which lists fixed members for library classes and asks a record for its own. FullName and
 * GenericArgument call each other to spell out nested generic types. Whether a type belongs to the
 * game or to the system library decides both its tag and the library named beside it in generic
 * arguments.
 */
#include "framework/nrbf/declarations.h"

#include <fmt/core.h>

#include <cctype>

namespace framework::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string_view PrimitiveName(Primitive primitive) {
  switch (primitive) {
    case Primitive::Boolean:
      return "System.Boolean";
    case Primitive::Byte:
      return "System.Byte";
    case Primitive::Int32:
      return "System.Int32";
    case Primitive::Int64:
      return "System.Int64";
    case Primitive::Single:
      return "System.Single";
    // Only DateTime gets here: a type of Kind::Primitive never has Primitive::None.
    default:
      return "System.DateTime";
  }
}

const Type& WithoutNullable(const Type& type) { return type.kind == Kind::Nullable ? *type.item : type; }

// A dictionary's entry is a record too, but its key marks it as the library's pair class.
// Enumerations count as game classes; lists and dictionaries do not, whatever they hold.
bool IsGameClass(const Type& type) { return WithoutNullable(type).kind == Kind::Record && !type.key; }

std::string FullName(const Type& type);

// Gives "[System.Int32, mscorlib, ...]" for an integer. The list case of FullName adds a second
// pair of brackets, so a list of integers ends in "List`1[[System.Int32, mscorlib, ...]]".
std::string GenericArgument(const Type& type) {
  return fmt::format("[{}, {}]", FullName(type), IsGameClass(type) ? kGameLibrary : kSystemLibrary);
}

std::string EntryArguments(const Type& entry) {
  return fmt::format("[{},{}]", GenericArgument(*entry.key), GenericArgument(*entry.value));
}

std::string FullName(const Type& type) {
  switch (type.kind) {
    case Kind::Primitive:
      return std::string(PrimitiveName(type.primitive));
    case Kind::String:
      return "System.String";
    case Kind::Boxed:
      return "System.Object";
    case Kind::TypeReference:
      return std::string(kTypeReferenceClass);
    case Kind::Nullable:
      // A nullable leaves no trace in the name; it reads as what it holds.
      return FullName(*type.item);
    case Kind::Array:
      return FullName(*type.item) + "[]";
    case Kind::List:
      return fmt::format("{}[{}]", kListClass, GenericArgument(*type.item));
    case Kind::Dictionary:
      return fmt::format("{}{}", kDictionaryClass, EntryArguments(*type.item));
    case Kind::Record:
      break;
  }
  return fmt::format("{}{}", type.stored.name, type.key ? EntryArguments(type) : "");
}

TypeDeclaration DeclareNamed(const Type& definer, std::string name) {
  return {IsGameClass(definer) ? BinaryType::Class : BinaryType::SystemClass, Primitive::None, std::move(name)};
}

TypeDeclaration DeclareArrayOf(const Type& item) { return DeclareNamed(item, FullName(item) + "[]"); }

// A member "Level" gets the twin "_level". The name must not be empty.
MemberDeclaration DeclareBlankTwin(std::string_view name, const Type& type) {
  const char initial = static_cast<char>(std::tolower(name.front()));
  // With no value to stand in for it, a type reference is declared as what it refers to.
  return {fmt::format("_{}{}", initial, name.substr(1)),
          type.kind == Kind::TypeReference ? DeclareNamed(type, "System.Type") : DeclareType(type)};
}

std::vector<MemberDeclaration> DeclareRecordMembers(const Type& type, void* record) {
  std::vector<MemberDeclaration> members;
  // All the twins come before the first real member: for "A" and "B" the order is "_a", "_b", "A",
  // "B".
  if (type.stored.blankFirstSet) {
    ForEachMember(type, record, [&](std::string_view name, const Type& member, void*) {
      members.push_back(DeclareBlankTwin(name, member));
    });
  }
  ForEachMember(type, record, [&](std::string_view name, const Type& member, void*) {
    members.push_back({std::string(name), DeclareType(member)});
  });
  return members;
}

// Only a record uses `instance`, because its members are listed by the object itself; the other
// kinds have fixed lists.
std::vector<MemberDeclaration> DeclareMembers(const Type& type, void* instance) {
  const TypeDeclaration integer{BinaryType::Primitive, Primitive::Int32};
  const TypeDeclaration text{BinaryType::String};
  switch (type.kind) {
    case Kind::List:
      return {{"_items", DeclareArrayOf(*type.item)}, {"_size", integer}, {"_version", integer}};
    case Kind::Dictionary:
      return {{"Version", integer},
              {"Comparer", DeclareComparer(*type.item->key).type},
              {"HashSize", integer},
              {"KeyValuePairs", DeclareArrayOf(*type.item)}};
    case Kind::TypeReference:
      return {{"Data", text}, {"UnityType", integer}, {"AssemblyName", text}};
    default:
      return DeclareRecordMembers(type, instance);
  }
}

}  // namespace

TypeDeclaration DeclareType(const Type& type) {
  switch (type.kind) {
    case Kind::Primitive:
      return {BinaryType::Primitive, type.primitive};
    case Kind::String:
      return {BinaryType::String};
    case Kind::Boxed:
      return {BinaryType::Object};
    case Kind::Nullable:
      return DeclareType(*type.item);
    case Kind::Array:
      // Vectors become arrays only for primitives, strings and optional strings, so an item that
      // is not primitive is text here.
      if (type.item->kind != Kind::Primitive) return {BinaryType::StringArray};
      return {BinaryType::PrimitiveArray, type.item->primitive};
    default:
      return DeclareNamed(type, FullName(type));
  }
}

ClassDeclaration DeclareClass(const Type& type, void* instance) {
  return {DeclareType(type), DeclareMembers(type, instance)};
}

ClassDeclaration DeclareComparer(const Type& key) {
  // The comparer class depends on the key: a string key gives
  // "GenericEqualityComparer`1[[System.String, mscorlib, ...]]", an enumeration
  // "EnumEqualityComparer`1" with the game's library in its argument.
  std::string name = fmt::format("System.Collections.Generic.{}EqualityComparer`1[{}]", key.isEnum ? "Enum" : "Generic",
                                 GenericArgument(key));
  return {{BinaryType::SystemClass, Primitive::None, std::move(name)}, {}};
}

}  // namespace framework::nrbf
