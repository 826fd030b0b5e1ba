#pragma once

#include "data/items/item_datas.h"
#include "data/stages/stage.h"

namespace data {

/// The framework's stages. Their levels are numbered straight through, across the borders of stages.
class StageDatas : public ItemDatas<Stage> {
 public:
  /// That of the current stage.
  StageLevel* CurrentLevel() { return Current() ? Current()->CurrentLevel() : nullptr; }
  /// Also makes its stage the current one, and both owned.
  void SetCurrentLevel(const StageLevel& value);
  int TotalLevel();

  // These fall back to the very first level.
  StageLevel* GetNextLevel(const StageLevel& current, GameMode mode);
  StageLevel* GetLevelById(std::string_view id, GameMode mode);
  /// The level of that mode before `current` in its stage, or null.
  StageLevel* GetPrevLevel(const StageLevel& current, GameMode mode);

  std::vector<StageData> SaveDataList();
  /// A saved level comes back unlocked only if the one before it in its mode has a rank.
  void UpdateFromSaveData(std::vector<StageData> saved);

  void UnlockAll() override;
  void UpdateIndex() override;
  /// Numbers the levels and deals `thumbSprites` out among them.
  void UpdateThumb();
  void UpdateIdByName() override;
  void ResetData() override;

  void Describe(engine::Fields& fields);

  std::vector<engine::Sprite> thumbSprites;

 private:
  StageLevel* OrFirstLevel(StageLevel* found);
  void RestoreLevel(StageLevel& level, StageLevelData& saved);
  /// All levels of all stages.
  auto Levels() { return List() | std::views::transform(&Stage::levels) | std::views::join; }
};

}  // namespace data
