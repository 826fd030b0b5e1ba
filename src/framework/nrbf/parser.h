#pragma once

#include <map>
#include <span>
#include <vector>

#include "framework/nrbf/byte_stream.h"

namespace framework::nrbf {

/// A class as the stream declares it.
struct ClassLayout {
  std::string_view name;           ///< Without generic arguments.
  std::vector<Primitive> members;  ///< `None` where the member is a record of its own.
  std::size_t declarationSize;     ///< In bytes.
};

/// What a record says before its members or items.
struct RecordHead {
  enum class Kind { Object, Array, String, BoxedPrimitive, Reference, Nulls, End };

  Kind kind;
  std::int32_t id = 0;                    ///< Its own, or the one that a reference refers to.
  std::size_t count = 0;                  ///< Of an array's items, or of nulls.
  Primitive primitive = Primitive::None;  ///< Of an array's items, or of a boxed value.
  const ClassLayout* layout = nullptr;
  std::string_view text = {};
};

/// Knows the grammar of a stream and nothing of what it holds. Construction walks the whole stream, refuses one that is
/// malformed and notes where each object lies; it builds no objects, so a million keys cost no memory here.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> stream);

  /// The bytes of the record with this id.
  Input Find(std::int32_t id) const;
  Input Root() const { return Find(_rootId); }

  RecordHead ReadHead(Input& input);

  /// Passes over one member, declared as `primitive`.
  void SkipMember(Input& input, Primitive primitive, int depth);

  static constexpr int kMaxDepth = 32;

 private:
  struct Location {
    std::int32_t id;
    std::span<const std::uint8_t> bytes;
  };

  void ReadStreamHeader(Input& input);
  void CheckIds();
  RecordHead SkipRecord(Input& input, int depth);
  void SkipItems(Input& input, Primitive primitive, std::size_t count, int depth);
  RecordHead ReadClass(Input& input, RecordType type);
  RecordHead ReadInstance(Input& input);

  std::int32_t _rootId = 0;
  std::map<std::int32_t, ClassLayout> _classes;
  std::vector<Location> _objects;  ///< Sorted by id once the walk is over.
  std::vector<std::int32_t> _references;
  bool _walking = true;
};

}  // namespace framework::nrbf
