#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

/// What a ride has done to the figure's bones and limbs, by the names of its parts.
class DollInjuries {
 public:
  /// How often that part's bone has broken, this time included.
  int BreakBone(const std::string& part);
  /// How many parts have come off, this one included.
  int Tear(const std::string& part);

  /// How often each part's bone has broken.
  const std::map<std::string, int>& BrokenBones() const { return _brokenBones; }
  /// In the order in which they came off.
  const std::vector<std::string>& TearedParts() const { return _tearedParts; }
  int BoneBreaksCount() const { return _boneBreaksCount; }

  bool IsTeared(std::string_view part) const;
  /// A broken head is the end of the figure.
  bool IsAlive() const { return !_brokenBones.contains("head"); }
  bool IsTrunkWhole() const { return !IsTeared("spine3") && !IsTeared("spine2"); }
  bool IsHeadOn() const { return !IsTeared("head") && IsTrunkWhole(); }

 private:
  std::map<std::string, int> _brokenBones;
  std::vector<std::string> _tearedParts;
  int _boneBreaksCount = 0;
};

}  // namespace gameplay
