#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace gameplay {

class Doll;

/// Where a figure and each of its parts are before launch, and whether it shows the launch arrow.
class DollPose {
 public:
  /// The poses in "Poses/" + `folder`, in the order of their names. The files are `PoseRecipe`s.
  static std::vector<DollPose> LoadAll(std::string_view folder);
  static std::vector<DollPose> LoadWithoutVehicle() { return LoadAll("NoVehicle"); }

  void Set(Doll& doll) const;
  /// Takes the pose that `doll` has now.
  void Save(const Doll& doll);

 private:
  struct Placement {
    std::string name;
    glm::vec3 position;
    float angle;
  };

  void SaveParts(const engine::Node& parent);
  static engine::Node* GetChild(engine::Node& parent, std::string_view childName);

  glm::vec3 _position{0};
  float _angle = 0;
  std::vector<Placement> _placements;  ///< In the world. The first may be the arrow's.
};

}  // namespace gameplay
