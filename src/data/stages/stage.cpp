/*
 * Settles which level of a stage and which mission of a level are current. Both choices are
 * private and resolved against the owner's own list, so the pointers handed out lead to its
 * elements. Rewards are read from the current mission, so pick that first.
 */
#include "data/stages/stage.h"

#include "data/items/item_base.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace data {

engine::Template StageLevel::ObjectTemplate() const { return LoadItemTemplate(id); }

// Takes the first match in list order, so targets should ascend: with 10, 20 and 30, a value of 15
// picks 20, and 35 falls back to 10.
Mission* StageLevel::GetMission(int value) {
  const Mission* reached = FindFirst(missions, [value](const Mission& mission) { return mission.target >= value; });
  SetCurrentMission(reached ? reached : FirstOrNull(missions));
  return CurrentMission();
}

float StageLevel::GetRewardValue(CurrencyType type) {
  if (!CurrentMission()) return 0;
  // Only the first reward of that type counts; several are not added up.
  const Reward* reward = FindFirst(CurrentMission()->rewards, [type](const Reward& each) { return each.type == type; });
  return reward ? reward->value : 0;
}

void StageLevel::Describe(engine::Fields& fields) {
  ItemData::Describe(fields);
  fields.Add("mode", mode);
  fields.Add("picture", picture);
  fields.Add("missions", missions);
}

StageLevel* Stage::CurrentLevel() {
  const auto hasId = [](const StageLevel* level) { return level && !level->id.empty(); };
  StageLevel* level = _currentLevel.In(levels);
  if (!hasId(level)) level = FindFirst(levels, &StageLevel::isSelected);
  if (!hasId(level)) level = FindLast(levels, &StageLevel::isSelected);
  // Reached with null only when no level is selected. A selected level with an empty id is kept.
  if (!level) level = FirstOrNull(levels);
  _currentLevel.Set(levels, level);
  if (level) level->isSelected = true;
  return level;
}

void Stage::SetCurrentLevel(const StageLevel& value) {
  const StageLevel* level = FindSame(levels, &value);
  if (!level) return;
  _currentLevel.Select(levels, level);
  engine::Log("StageLevelData Changed: {} - {}", id, level->id);
}

void Stage::Describe(engine::Fields& fields) {
  ItemData::Describe(fields);
  fields.Add("picture", picture);
  fields.Add("icon", icon);
  fields.Add("levels", levels);
}

}  // namespace data
