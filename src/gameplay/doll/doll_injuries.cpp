/*
 * Keeps the tally of injuries: a repeated break raises that part's count, while each tear adds an
 * entry to the list.
 */
#include "gameplay/doll/doll_injuries.h"

#include <algorithm>

namespace gameplay {

int DollInjuries::BreakBone(const std::string& part) {
  ++_boneBreaksCount;
  return ++_brokenBones[part];
}

int DollInjuries::Tear(const std::string& part) {
  _tearedParts.push_back(part);
  return int(_tearedParts.size());
}

bool DollInjuries::IsTeared(std::string_view part) const { return std::ranges::count(_tearedParts, part) > 0; }

}  // namespace gameplay
