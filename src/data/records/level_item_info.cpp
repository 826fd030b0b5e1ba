/*
 * Decides whether an item read from a level file can be placed, and lists the stored members of
 * items and vectors. The template is checked before the numbers, so an item with both faults is
 * reported for its template.
 */
#include "data/records/level_item_info.h"

#include <cmath>

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "framework/nrbf/members.h"

namespace data {
namespace {

constexpr float kLargestNumber = 100'000;  ///< Beyond this, a float is too coarse to resolve a contact.
constexpr float kSmallestScale = 0.001f;

bool HasTemplate(const LevelItemInfo& item) {
  // The name is appended to a folder path; without the slash test, one like "../Other" could name
  // a template elsewhere.
  return item.Name.find('/') == std::string::npos && engine::Template::Exists(item.TemplatePath());
}

bool HasUsableNumbers(const LevelItemInfo& item) {
  // Near-zero width or height is refused, but a negative scale passes. Depth has no lower limit.
  return item.Position.IsUsable() && item.Rotation.IsUsable() && item.Scale.IsUsable() &&
         std::abs(item.Scale.X) >= kSmallestScale && std::abs(item.Scale.Y) >= kSmallestScale;
}

}  // namespace

bool CustomVector3::IsUsable() const {
  // NaN fails "<=" and is refused along with infinity; testing for ">" instead would let it
  // through.
  return std::abs(X) <= kLargestNumber && std::abs(Y) <= kLargestNumber && std::abs(Z) <= kLargestNumber;
}

void CustomVector3::ListMembers(framework::nrbf::Members& members) {
  members.Add("X", X);
  members.Add("Y", Y);
  members.Add("Z", Z);
}

bool LevelItemInfo::CheckUsable() const {
  const char* fault = !HasTemplate(*this)        ? "an unknown template"
                      : !HasUsableNumbers(*this) ? "unusable numbers"
                                                 : nullptr;
  if (fault) engine::LogWarning("The level item \"{}\" has {} and is skipped", Name, fault);
  return !fault;
}

void LevelItemInfo::ListMembers(framework::nrbf::Members& members) {
  members.AddName("Name", Name);
  members.Add("Position", Position);
  members.Add("Rotation", Rotation);
  members.Add("Scale", Scale);
  members.Add("Speed", Speed);
  members.Add("IsKinematic", IsKinematic);
}

}  // namespace data
