/*
 * Holds the ad unit ids as plain data, which AdsSettings keeps once per platform and network. MAX
 * has a single id for each format, while AdMob has lists whose first entry the getters return.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace ads {

/// MAX's unit ids on one platform.
struct AdUnitIdBase {
  void Describe(engine::Fields& fields);

  // An empty id means that the format is not set up. The helper trims the ids that it hands to the
  // formats.
  std::string bannerUnitId;
  std::string interUnitId;
  std::string rewaredUnitId;
  std::string appOpenUnitId;
  std::string mrecUnitId;
};

/// AdMob's app id and unit ids on one platform. Each list holds alternatives, tried in turn as loads fail.
struct AdUnitId {
  using List = std::vector<std::string>;

  // Returns a copy, or no value for an empty list. An empty string at the front still counts as a
  // value.
  static std::optional<std::string> First(const List& ids);
  std::optional<std::string> BannerId() const { return First(bannerIds); }
  std::optional<std::string> InterId() const { return First(interIds); }
  std::optional<std::string> RewardId() const { return First(rewardIds); }
  std::optional<std::string> MrecId() const { return First(mrecIds); }
  std::optional<std::string> AppOpenId() const { return First(appOpenIds); }
  std::optional<std::string> InterOpenId() const { return First(interOpenIds); }
  std::optional<std::string> MrecOpenId() const { return First(mrecOpenIds); }
  std::optional<std::string> RewardInterId() const { return First(rewardInterIds); }
  std::optional<std::string> MrecInterId() const { return First(mrecInterIds); }

  void Describe(engine::Fields& fields);

  std::string appId;
  // AdsSettings hands these out by mutable reference, and the getters look at the front anew on
  // every call, so reordering a list changes the id they return.
  List bannerIds;
  List interIds;
  List rewardIds;
  List mrecIds;
  List appOpenIds;
  List interOpenIds;
  List mrecOpenIds;
  List rewardInterIds;
  List mrecInterIds;
};

}  // namespace ads
