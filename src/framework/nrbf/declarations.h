#pragma once

#include <string>
#include <vector>

#include "framework/nrbf/members.h"

namespace framework::nrbf {

constexpr std::string_view kGameLibrary = "Vortelline, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// How the type of a member or of an array's items is announced in the stream.
struct TypeDeclaration {
  BinaryType binaryType;
  Primitive primitive = Primitive::None;
  std::string className = {};
};

struct MemberDeclaration {
  std::string name;
  TypeDeclaration type;
};

struct ClassDeclaration {
  TypeDeclaration type;
  std::vector<MemberDeclaration> members;
};

TypeDeclaration DeclareType(const Type& type);

/// The class of a record, list, dictionary or type reference, as its first instance in a stream spells it out.
ClassDeclaration DeclareClass(const Type& type, void* instance);

/// The memberless class that compares a dictionary's keys.
ClassDeclaration DeclareComparer(const Type& key);

}  // namespace framework::nrbf
