#pragma once

#include <string>

#include "framework/nrbf/members.h"
#include "framework/nrbf/parser.h"

namespace framework::nrbf {

/// Fills records from a stream. It is led by the records' types, never by the stream: it follows only the references
/// that a member asks for, so a stream cannot make it build anything else. Every refusal throws FormatError.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> stream);

  void Read(const Type& type, void* root);
  std::string RootClassName();

 private:
  /// The members of one object, taken in order.
  struct Cursor {
    Input& input;
    const ClassLayout& layout;
    int depth;
    std::size_t next = 0;

    Primitive Advance();
    void ExpectEnd() const;
  };

  void ReadMember(Cursor& cursor, const Type& type, void* member);
  void SkipMember(Cursor& cursor);
  void ReadValue(Input& input, const RecordHead& head, const Type& type, void* value, int depth);
  void ReadObject(Cursor cursor, const Type& type, void* object);
  void ReadRecord(Cursor& cursor, const Type& type, void* record);
  void ReadList(Cursor& cursor, const Type& type, void* list);
  void ReadDictionary(Cursor& cursor, const Type& type, void* dictionary);
  void ReadItems(Input& input, const RecordHead& array, std::size_t count, const Type& type, void* container,
                 int depth);
  void ReadBoxed(Input& input, const RecordHead& head, Boxed& boxed);

  Input TakeReferredArray(Cursor& cursor);
  Input Follow(std::int32_t id);
  void Spend(std::size_t bytes);

  Parser _parser;

  /// Bytes that may still be allocated or revisited. Shared references and runs of nulls would otherwise let a few
  /// bytes stand for gigabytes.
  std::size_t _budget;
};

}  // namespace framework::nrbf
