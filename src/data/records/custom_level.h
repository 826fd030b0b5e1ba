#pragma once

#include <cstdint>
#include <span>

#include "data/records/level_item_info.h"
#include "engine/core/date_time.h"

namespace data {

/// A level made in the editor.
struct CustomLevel {
  using Png = std::vector<std::uint8_t>;

  // What a file may bring. The editor and the physics stay smooth with it; the editor cannot make more.
  static constexpr std::size_t kMostItems = 2000;
  static constexpr std::size_t kLargestImage = std::size_t{2} << 20;  ///< Bytes: four incompressible thumbnails.
  /// Bytes of a level's own file, which would be read whole before anything else could be refused.
  static constexpr std::size_t kLargestFile = 4 * kLargestImage;
  /// Pairs of items that certainly overlap. Each pair is a contact that the physics and the editor's overlap marker
  /// handle in every step: a pile of 200 items on one spot reaches this.
  static constexpr std::size_t kMostOverlaps = 20'000;

  /// An item as it stands in the editor.
  struct PlacedItem {
    LevelItemInfo info;
    bool isOverlapping = false;
  };

  explicit CustomLevel(std::string name = {}) : Name(std::move(name)) {}

  /// The name of the playable level object, under which the best score is kept.
  static std::string RecordName(std::string_view levelName) { return "Custom" + std::string(levelName); }
  std::string RecordName() const { return RecordName(Name); }

  void UpdateData(std::string name, std::optional<Png> image);
  /// Takes the editor's items, and with them `Time` and `IsValid`.
  void FillLevelItems(std::span<const PlacedItem> items, bool stickmanZoneIsIntersected);
  /// Everything but `Time`.
  CustomLevel CopyCustomLevel() const;
  /// Puts a start zone or a camera that a file gave unusable numbers back to its default.
  void RepairPlacement();
  /// Refuses a level with more of its items piled on each other than the editor and the physics can take smoothly.
  /// Throws nrbf::FormatError.
  void CheckLimits() const;

  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "CustomLevel"};
  void ListMembers(framework::nrbf::Members& members);
  bool operator==(const CustomLevel&) const = default;

  std::string Name;
  std::optional<Png> Image;                        ///< The thumbnail, 480 by 360.
  engine::DateTime Time;                           ///< When the editor last stored the items.
  CustomVector3 StickmanZonePosition{0, 5, 0.1f};  ///< Where the figure and its vehicle start.
  std::vector<LevelItemInfo> LevelItemsInfo;
  bool IsValid = false;  ///< Nothing overlapped when the items were stored, so the level can be played.
  CustomVector3 CameraPosition{-2, -3, -100};
  float CameraOrtho = 14;
};

}  // namespace data
