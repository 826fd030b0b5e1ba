#pragma once

#include <glm/vec3.hpp>

#include "framework/nrbf/stored_class.h"

namespace data {

/// A vector as level files store it.
struct CustomVector3 {
  CustomVector3() = default;
  CustomVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
  CustomVector3(glm::vec3 vector) : X(vector.x), Y(vector.y), Z(vector.z) {}

  glm::vec3 ToVector3() const { return {X, Y, Z}; }
  /// Whether the numbers are finite and small enough for the physics to work with. A file can hold any.
  bool IsUsable() const;

  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "CustomVector3", .byValue = true};
  void ListMembers(framework::nrbf::Members& members);
  bool operator==(const CustomVector3&) const = default;

  float X = 0;
  float Y = 0;
  float Z = 0;
};

/// One item placed in a player-made level.
struct LevelItemInfo {
  /// The resource path of the item's template.
  std::string TemplatePath() const { return "LevelEditorItems/" + Name; }
  /// Whether the template exists and the numbers are usable. If not, it warns: the caller leaves the item out.
  bool CheckUsable() const;

  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "LevelItemInfo", .blankFirstSet = true};
  void ListMembers(framework::nrbf::Members& members);
  bool operator==(const LevelItemInfo&) const = default;

  std::string Name;
  CustomVector3 Position;
  CustomVector3 Rotation;  ///< Euler angles in degrees; the editor turns only about z.
  CustomVector3 Scale;
  int Speed = 0;
  bool IsKinematic = false;
};

}  // namespace data
