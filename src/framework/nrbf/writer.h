#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "framework/nrbf/byte_stream.h"
#include "framework/nrbf/declarations.h"

namespace framework::nrbf {

/// Turns a record and all that it holds into one stream: breadth first, each object after the reference to it. Objects
/// are ordered and numbered as the format's standard serialiser does it, so its files can be compared byte for byte.
class Writer {
 public:
  std::vector<std::uint8_t> Write(const Type& type, void* root) &&;

 private:
  using Id = std::int32_t;
  using WriteFunction = void (Writer::*)(Id id, const Type& type, void* object);

  /// An object that has been referred to and waits for its turn.
  struct Pending {
    WriteFunction write;
    Id id;
    const Type* type;
    void* object;
  };

  void WriteValue(const Type& type, void* value);
  void WriteBlank(const Type& type);
  void WriteBoxed(const Boxed& boxed);
  void WriteString(std::string_view text);
  void WriteStringRecord(Id id, std::string_view text);
  void WriteNulls(std::size_t count);

  void WriteRecord(Id id, const Type& type, void* record);
  void WriteList(Id id, const Type& type, void* list);
  void WriteDictionary(Id id, const Type& type, void* dictionary);
  void WriteComparer(Id id, const Type& key, void*);
  void WriteTypeReference(Id id, const Type& type, void* reference);
  void WriteArray(Id id, const Type& type, void* array);
  void WriteStorage(Id id, const Type& type, void* container);
  void WriteItems(const Type& type, void* container, std::size_t spare);

  void BeginObject(Id id, const Type& type, void* object);
  void WriteClass(Id id, const ClassDeclaration& declaration);
  void WriteTypeDetails(const TypeDeclaration& type);

  /// Writes a reference, and queues its object unless `sharedId` says that this was done before.
  void Refer(WriteFunction write, const Type& type, void* object, Id* sharedId = nullptr);

  /// Numbers a mention of an object; true if it is the first. `id` is 0 until then.
  bool Mention(Id& id);

  Output _output;
  std::deque<Pending> _pending;
  Id _nextId = 1;
  Id _lastMentioned = 0;
  std::map<const Type*, Id> _classes;    ///< The object that declared each class.
  std::map<const Type*, Id> _comparers;  ///< By the type of the keys.
  std::unordered_map<std::string_view, Id> _strings;
  std::unordered_map<std::string_view, Id> _typeReferences;
};

}  // namespace framework::nrbf
