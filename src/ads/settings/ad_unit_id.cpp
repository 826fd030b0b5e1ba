/*
 * Names the unit id fields for the settings asset and picks the leading id of a list.
 */
#include "ads/settings/ad_unit_id.h"

#include "engine/scene/fields.h"

namespace ads {

// These names are the keys of the stored values, so a changed spelling, even of "rewaredUnitId",
// would no longer match them.
void AdUnitIdBase::Describe(engine::Fields& fields) {
  fields.Add("bannerUnitId", bannerUnitId);
  fields.Add("interUnitId", interUnitId);
  fields.Add("rewaredUnitId", rewaredUnitId);
  fields.Add("appOpenUnitId", appOpenUnitId);
  fields.Add("mrecUnitId", mrecUnitId);
}

std::optional<std::string> AdUnitId::First(const List& ids) {
  // Calling front() on an empty vector is undefined, so an empty list gives no value.
  if (ids.empty()) return {};
  return ids.front();
}

void AdUnitId::Describe(engine::Fields& fields) {
  fields.Add("appId", appId);
  fields.Add("bannerIds", bannerIds);
  fields.Add("interIds", interIds);
  fields.Add("rewardIds", rewardIds);
  fields.Add("mrecIds", mrecIds);
  fields.Add("appOpenIds", appOpenIds);
  fields.Add("interOpenIds", interOpenIds);
  fields.Add("mrecOpenIds", mrecOpenIds);
  fields.Add("rewardInterIds", rewardInterIds);
  fields.Add("mrecInterIds", mrecInterIds);
}

}  // namespace ads
