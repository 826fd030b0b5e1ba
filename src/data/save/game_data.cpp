/*
 * Lists the save record's members, once for an asset and once for the stored file.
 */
#include "data/save/game_data.h"

#include "engine/scene/fields.h"
#include "framework/nrbf/members.h"

namespace data {

// Follows the pointer without a test, so gameConfig must not be null here.
void GameData::Describe(engine::Fields& fields) { fields.Add("gameConfig", *gameConfig); }

void GameData::ListMembers(framework::nrbf::Members& members) {
  // Here the pointers themselves are handed over, not what they point to.
  members.Add("gameConfig", gameConfig);
  members.Add("userData", userData);
  members.Add("stageDatas", stageDatas);
  members.Add("vehicleDatas", vehicleDatas);
  members.Add("wheelDatas", wheelDatas);
  members.Add("paintDatas", paintDatas);
}

}  // namespace data
