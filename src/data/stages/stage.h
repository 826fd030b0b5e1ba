#pragma once

#include "data/items/search.h"
#include "data/stages/mission.h"
#include "data/stages/stage_data.h"
#include "engine/assets/template.h"
#include "engine/core/names.h"

namespace data {

/// `All` is for searches, where it matches every mode.
enum class GameMode { Time, Destroy, Trial, Jump, Pvp, Free, All = 999 };

}  // namespace data

template <>
struct engine::EnumValues<data::GameMode> {
  using Type = std::integer_sequence<int, 0, 1, 2, 3, 4, 5, 999>;
};

namespace data {

class StageLevel : public StageLevelData {
 public:
  bool IsIn(GameMode wanted) const { return wanted == GameMode::All || wanted == mode; }
  /// The one at the resource path `id`; empty if there is none.
  engine::Template ObjectTemplate() const;

  Mission* CurrentMission() { return _currentMission.In(missions); }
  void SetCurrentMission(const Mission* mission) { _currentMission.Set(missions, FindSame(missions, mission)); }
  /// Makes the first mission whose target is at least `value` the current one; the first of all if there is none.
  Mission* GetMission(int value);
  /// What the current mission pays in that currency.
  float GetRewardValue(CurrencyType type);

  void Describe(engine::Fields& fields);

  GameMode mode = GameMode::Time;
  engine::Sprite picture;
  std::vector<Mission> missions;

 private:
  Choice<Mission> _currentMission;
};

class Stage : public StageData {
 public:
  /// Null only if there are no levels. Reading it makes it selected.
  StageLevel* CurrentLevel();
  /// Does nothing if the stage has no such level.
  void SetCurrentLevel(const StageLevel& value);

  void Describe(engine::Fields& fields);

  engine::Sprite picture;
  engine::Sprite icon;
  std::vector<StageLevel> levels;

 private:
  Choice<StageLevel> _currentLevel;
};

}  // namespace data
