#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The MS-NRBF object-serialisation format, in which the game keeps all of its binary files.
///
/// A record names its class and lists its members once, for reading and for writing:
///
///     struct ReplayKey {
///       static constexpr nrbf::StoredClass kStoredAs{.name = "ReplaySystem.Models.ReplayKey", .byValue = true};
///       void ListMembers(nrbf::Members& members) {
///         members.Add("Time", Time);
///         members.Add("Value", Value);
///       }
///
/// A member's C++ type decides how it is stored:
///
///     bool, uint8_t, int, int64_t, float, engine::DateTime    a primitive
///     std::string                                             a string; null reads as empty
///     std::vector of primitives or strings                    an array; null reads as empty
///     Dictionary<K, V>                                        a Dictionary; null reads as empty
///     std::vector of anything else                            a List; null reads as empty
///     std::optional<T>, std::shared_ptr<T>                    T or null
///     an enumeration                                          an enumeration of the same name
///     a record, Boxed, TypeReference                          as itself
///
/// This header is all that a record's own header needs; `ListMembers` is defined with "members.h" included.
namespace framework::nrbf {

class Members;

struct StoredClass {
  std::string_view name;       ///< With its namespace.
  bool byValue = false;        ///< A value type: stored in place, and never null.
  bool blankFirstSet = false;  ///< The members are preceded by a copy named "_likeThis" that is all null and zero.
};

/// A member declared as "any object".
using Boxed = std::variant<std::monostate, float, std::string>;

/// A member that names one of the game's types.
struct TypeReference {
  std::string FullName;

  bool operator==(const TypeReference&) const = default;
};

/// Entries in stored order. Keys must be unique.
template <class Key, class Value>
using Dictionary = std::vector<std::pair<Key, Value>>;

}  // namespace framework::nrbf
