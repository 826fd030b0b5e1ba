/*
 * Fills a level from the editor, copies it, and checks or mends one that came from a file. The two
 * kinds of trouble are handled apart: bad numbers in the start zone or camera are replaced, while
 * too many piled items make the level fail with an exception.
 */
#include "data/records/custom_level.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "framework/nrbf/members.h"

namespace data {
namespace {

/// No item's trigger is narrower than this at a scale of 1, so two items nearer than the sum of theirs overlap,
/// whichever way they are turned.
constexpr float kInnerRadius = 1;

// Takes the smaller side, without its sign, since a mirrored item has a negative scale.
float InnerRadius(const LevelItemInfo& item) {
  return kInnerRadius * std::min(std::abs(item.Scale.X), std::abs(item.Scale.Y));
}

/// Stops counting at `most` + 1, so that a level of any size is checked in bounded time.
std::size_t CountOverlaps(std::span<const LevelItemInfo> items, std::size_t most) {
  std::size_t overlaps = 0;
  for (std::size_t first = 0; first < items.size(); ++first) {
    for (std::size_t second = first + 1; second < items.size(); ++second) {
      const float reach = InnerRadius(items[first]) + InnerRadius(items[second]);
      // The conversion to two dimensions drops z, so items at different depths still count as
      // overlapping.
      const glm::vec2 offset(items[second].Position.ToVector3() - items[first].Position.ToVector3());
      // Comparing squares saves a root. Items that just touch do not count.
      if (glm::dot(offset, offset) < reach * reach && ++overlaps > most) return overlaps;
    }
  }
  return overlaps;
}

}  // namespace

void CustomLevel::UpdateData(std::string name, std::optional<Png> image) {
  Name = std::move(name);
  Image = std::move(image);
}

void CustomLevel::FillLevelItems(std::span<const PlacedItem> items, bool stickmanZoneIsIntersected) {
  Time = engine::DateTime::Now();
  LevelItemsInfo.clear();
  IsValid = !stickmanZoneIsIntersected;
  for (const PlacedItem& item : items) {
    LevelItemsInfo.push_back(item.info);
    if (item.isOverlapping) IsValid = false;
  }
}

CustomLevel CustomLevel::CopyCustomLevel() const {
  CustomLevel copy = *this;
  // The cleared time marks the copy as one the editor has not stored.
  copy.Time = {};
  return copy;
}

void CustomLevel::RepairPlacement() {
  const CustomLevel defaults;
  if (!StickmanZonePosition.IsUsable()) StickmanZonePosition = defaults.StickmanZonePosition;
  if (!CameraPosition.IsUsable()) CameraPosition = defaults.CameraPosition;
  // Written as a negated "greater than" so that NaN, which fails every comparison, also gets the
  // default. The vector is there just to borrow its upper limit.
  if (!(CameraOrtho > 0 && CustomVector3(0, CameraOrtho, 0).IsUsable())) CameraOrtho = defaults.CameraOrtho;
}

void CustomLevel::CheckLimits() const {
  // At a scale of 1, 200 items on one spot make 200 * 199 / 2 = 19,900 pairs and pass; 201 make
  // 20,100 and are refused.
  if (CountOverlaps(LevelItemsInfo, kMostOverlaps) > kMostOverlaps) {
    throw framework::nrbf::FormatError("too many items of a level lie on each other");
  }
}

void CustomLevel::ListMembers(framework::nrbf::Members& members) {
  members.AddName("Name", Name);
  members.Add<kLargestImage>("Image", Image);
  members.Add("Time", Time);
  members.Add("StickmanZonePosition", StickmanZonePosition);
  members.Add<kMostItems>("LevelItemsInfo", LevelItemsInfo);
  members.Add("IsValid", IsValid);
  members.Add("CameraPosition", CameraPosition);
  members.Add("CameraOrtho", CameraOrtho);
}

}  // namespace data
