/*
 * Marks each listed item as bought unless a flag is already stored, so a stored false stays false.
 */
#include "data/registry/starter_items.h"

#include "data/player/player_data.h"
#include "engine/assets/data_asset.h"

namespace data {

void GrantStarterItems() {
  for (const std::string& item : engine::LoadData<std::vector<std::string>>("Settings/StarterItems")) {
    if (!PlayerData::HasItemBuyStatus(item)) PlayerData::SetAndSaveItemBuyStatus(item, true);
  }
}

}  // namespace data
