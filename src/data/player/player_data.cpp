/*
 * Gives access to the player's stored values. Those that exist once per item, level or statistic
 * go through a short-lived preference object, which reads the store when it is built and writes it
 * back on saving. The others are members of the one instance and are saved together on request.
 */
#include "data/player/player_data.h"

#include <algorithm>

#include "data/prefs/scrambling.h"
#include "engine/core/names.h"
#include "engine/core/slot.h"
#include "engine/storage/preferences.h"

namespace data {
namespace {

PlayerPrefBool BoughtFlag(std::string_view itemName) { return {std::string(itemName) + " HasBought", true, false}; }

PlayerPrefInt LevelRecord(std::string_view levelName) { return {std::string(levelName) + " Record", true, 0}; }

// Statistics are stored plain, unlike bought flags and records. The enumerator's name is part of
// the key.
PlayerPrefInt Statistic(StatisticsName name) { return {"Statistics: " + engine::EnumName(name), false, 0}; }

}  // namespace

PlayerData& PlayerData::Current() { return engine::Slot<PlayerData>(); }

bool PlayerData::GetItemBuyStatus(std::string_view itemName) { return BoughtFlag(itemName).Value(); }

void PlayerData::SetAndSaveItemBuyStatus(std::string_view itemName, bool status) {
  BoughtFlag(itemName).SetAndSave(status);
}

bool PlayerData::HasItemBuyStatus(std::string_view itemName) {
  // A scrambled preference is stored under its encrypted key, so the lookup must encrypt it too.
  // This tells a stored false from a flag never set, which `GetItemBuyStatus` cannot.
  return engine::Preferences::HasKey(Encrypt(BoughtFlag(itemName).Key()));
}

int PlayerData::GetLevelRecord(std::string_view levelName) { return LevelRecord(levelName).Value(); }

void PlayerData::SetAndSaveLevelRecord(std::string_view levelName, int score) {
  LevelRecord(levelName).SetAndSave(score);
}

void PlayerData::RemoveLevelRecord(std::string_view levelName) {
  // Removes the entry itself, so the record reads as its default of 0 again.
  engine::Preferences::DeleteKey(Encrypt(LevelRecord(levelName).Key()));
  engine::Preferences::Flush();
}

int PlayerData::GetStatistics(StatisticsName name) { return Statistic(name).Value(); }

void PlayerData::SetStatistics(StatisticsName name, int value) { Statistic(name).SetAndSave(value); }

void PlayerData::AddStatistics(StatisticsName name, int value) {
  PlayerPrefInt statistic = Statistic(name);
  statistic.Add(value);
  // A statistic of 3 with -5 added would be -2 and is saved as 0.
  statistic.SetAndSave(std::max(statistic.Value(), 0));
}

void PlayerData::SaveAll() const {
  Coins.Save();
  GoalIndex.Save();
  GoalValue.Save();
  SlowMo.Save();
  PlayedTime.Save();
  BackGroundColor.Save();
  GroundColor.Save();
  ParallaxElement.Save();
}

void PlayerData::StartService() { engine::StartSlot<PlayerData>(); }

}  // namespace data
