#include "data/records/custom_level.h"

#include "framework/nrbf/members.h"

namespace data {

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
  copy.Time = {};
  return copy;
}

void CustomLevel::RepairPlacement() {
  const CustomLevel defaults;
  if (!StickmanZonePosition.IsUsable()) StickmanZonePosition = defaults.StickmanZonePosition;
  if (!CameraPosition.IsUsable()) CameraPosition = defaults.CameraPosition;
  if (!(CameraOrtho > 0 && CustomVector3(0, CameraOrtho, 0).IsUsable())) CameraOrtho = defaults.CameraOrtho;
}

void CustomLevel::ListMembers(framework::nrbf::Members& members) {
  members.Add("Name", Name);
  members.Add("Image", Image);
  members.Add("Time", Time);
  members.Add("StickmanZonePosition", StickmanZonePosition);
  members.Add("LevelItemsInfo", LevelItemsInfo);
  members.Add("IsValid", IsValid);
  members.Add("CameraPosition", CameraPosition);
  members.Add("CameraOrtho", CameraOrtho);
}

}  // namespace data
