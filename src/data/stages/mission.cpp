/*
 * Lists the fields of rewards and missions for the engine, and derives a reward's id from its
 * name.
 */
#include "data/stages/mission.h"

#include "data/items/item_data.h"
#include "engine/scene/fields.h"

namespace data {

// Worked out at each call, so the id follows a change of name.
std::string RewardData::Id() const { return NameToId(name); }

void Reward::Describe(engine::Fields& fields) {
  // The first two belong to RewardData, which has no Describe of its own.
  fields.Add("name", name);
  fields.Add("isClaimed", isClaimed);
  fields.Add("picture", picture);
  fields.Add("type", type);
  fields.Add("value", value);
}

void Mission::Describe(engine::Fields& fields) {
  fields.Add("name", name);
  fields.Add("id", id);
  fields.Add("picture", picture);
  fields.Add("index", index);
  fields.Add("target", target);
  fields.Add("rewards", rewards);
}

}  // namespace data
