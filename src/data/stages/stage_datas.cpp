/*
 * Runs the list of stages as one long row of levels: moving between levels, saving and restoring
 * progress, and renumbering. Nearly all of it relies on the running index that UpdateIndex gives
 * the levels, so that has to be run after the lists change and before levels are looked up or
 * restored. Restoring walks the saved entries, finds their live counterparts by id and works out
 * again which levels are open.
 */
#include "data/stages/stage_datas.h"

#include "framework/utilities/string_extend.h"

namespace data {
namespace {

using framework::StringExtend::RegexToId;

constexpr int kBestRank = 3;

// The labels follow the order of the enum from Time to Pvp. Free and All lie past the end of the
// table and give "FREE".
std::string_view LabelOf(GameMode mode) {
  constexpr std::string_view kLabels[] = {"TIME", "BOOMB", "STUNT", "FLY", "RACE"};
  return size_t(mode) < std::size(kLabels) ? kLabels[size_t(mode)] : "FREE";
}

std::string_view IdOf(const ItemData* item) { return item ? std::string_view(item->id) : "NULL"; }

/// A test of stages: whether one has a level of that mode that passes `test`.
template <class Test>
auto HasLevel(GameMode mode, Test test) {
  // The test is copied in, but what it captured by reference is not, so use the result within the
  // calling expression.
  return [=](const Stage& stage) {
    return std::ranges::any_of(stage.levels, [&](const StageLevel& level) { return level.IsIn(mode) && test(level); });
  };
}

}  // namespace

void StageDatas::SetCurrentLevel(const StageLevel& value) {
  if (&value == CurrentLevel()) return;
  // Indexes rise across stages, so the first stage reaching the index is the one that holds it:
  // with levels 0 to 2 and 3 to 5, index 4 leads to the second.
  Stage* stage = FindFirst(List(), HasLevel(GameMode::All, [&](auto& level) { return level.index >= value.index; }));
  if (!stage) return;
  SetCurrent(stage);
  stage->isOwner = true;
  stage->SetCurrentLevel(value);
  // Cannot be null here, since the search found a level in this stage.
  stage->CurrentLevel()->isOwner = true;
}

int StageDatas::TotalLevel() { return int(std::ranges::distance(Levels())); }

StageLevel* StageDatas::OrFirstLevel(StageLevel* found) {
  // Null comes back only if there are no stages or the first one has no levels.
  return found || List().empty() ? found : FirstOrNull(List().front().levels);
}

StageLevel* StageDatas::GetNextLevel(const StageLevel& current, GameMode mode) {
  const int total = TotalLevel();
  // Wraps from the last level to the first: of 10 levels, 9 is followed by 0. The check keeps the
  // modulo from dividing by zero.
  const int next = total == 0 ? current.index + 1 : (current.index + 1) % total;
  Stage* stage = FindFirst(List(), HasLevel(mode, [next](auto& level) { return level.index >= next; }));
  const auto isNext = [next](const StageLevel& level) { return level.index == next; };
  StageLevel* level = OrFirstLevel(stage ? FindFirst(stage->levels, isNext) : nullptr);
  engine::Log("Get Next Level: {} --> {}", current.id, IdOf(level));
  return level;
}

// Stays within the stage and has no fallback, as RestoreLevel takes null to mean that nothing
// comes before. With Time at 3, Jump at 4 and Time at 5, the one before 5 in Time is 3.
StageLevel* StageDatas::GetPrevLevel(const StageLevel& current, GameMode mode) {
  Stage* stage = FindLast(List(), HasLevel(mode, [&](auto& level) { return level.index == current.index; }));
  const auto isEarlier = [&](const StageLevel& level) { return level.IsIn(mode) && level.index < current.index; };
  StageLevel* level = stage ? FindLast(stage->levels, isEarlier) : nullptr;
  engine::Log("Get Prev Level: {} --> {}", current.id, IdOf(level));
  return level;
}

StageLevel* StageDatas::GetLevelById(std::string_view id, GameMode mode) {
  Stage* stage = FindFirst(List(), HasLevel(mode, [id](auto& level) { return level.id == id; }));
  StageLevel* level = OrFirstLevel(stage ? FindById(stage->levels, id) : nullptr);
  engine::Log("Get Level By Id: {} --> {}", IdOf(Current()), IdOf(level));
  return level;
}

std::vector<StageData> StageDatas::SaveDataList() {
  std::vector<StageData> saved;
  for (Stage& stage : List()) {
    // Refers into `saved`, so it must not be used once the next stage is added, which may move the
    // entries.
    StageData& entry = AddSaveEntry(saved, stage);
    for (StageLevel& level : stage.levels) AddSaveEntry(entry.saveLevels, level).CopyResults(level);
  }
  return saved;
}

// Entries whose stage or level no longer exists are skipped, and live ones without an entry keep
// their state.
void StageDatas::UpdateFromSaveData(std::vector<StageData> saved) {
  for (StageData& entry : saved) {
    Stage* stage = TryGetById(entry.id);
    if (!stage) continue;
    stage->Restore(entry);
    // Order matters: a level's lock depends on the rank of the one before it, which must have been
    // restored by then.
    for (StageLevelData& levelEntry : entry.saveLevels) {
      if (StageLevel* level = FindById(stage->levels, levelEntry.id)) RestoreLevel(*level, levelEntry);
    }
  }
}

void StageDatas::RestoreLevel(StageLevel& level, StageLevelData& saved) {
  level.Restore(saved);
  level.CopyResults(saved);
  const StageLevel* previous = GetPrevLevel(level, level.mode);
  // Comes last, so it overrides whatever was restored. With ranks 2, 0 and 0 in one stage and
  // mode, the first two levels open and the third stays locked.
  level.isUnlocked = !previous || level.index == 0 || previous->currentRank != 0;
}

void StageDatas::UnlockAll() {
  ItemDatas::UnlockAll();
  for (StageLevel& level : Levels()) {
    level.isUnlocked = true;
    // The rank also keeps the levels open after a reload, when RestoreLevel derives the locks from
    // ranks again.
    level.currentRank = kBestRank;
  }
}

void StageDatas::UpdateIndex() {
  ItemDatas::UpdateIndex();
  // The level counter runs on across stages, while missions start from 0 in each level.
  for (int levelIndex = 0; StageLevel & level : Levels()) {
    level.index = levelIndex++;
    for (int missionIndex = 0; Mission & mission : level.missions) mission.index = missionIndex++;
  }
}

void StageDatas::UpdateThumb() {
  UpdateIndex();
  // Also guards the modulo below. With 4 sprites, level 5 gets sprite 1.
  if (thumbSprites.empty()) return;
  for (StageLevel& level : Levels()) level.picture = thumbSprites[level.index % thumbSprites.size()];
}

// Needs fresh stage indexes: index 0 becomes "STAGE 1", and its id follows from that. Saved stages
// are found by id, so moving a stage changes which entry it takes. Level numbers restart in each
// stage and are shared by all modes, as in "TIME 001".
void StageDatas::UpdateIdByName() {
  for (Stage& stage : List()) {
    stage.name = fmt::format("STAGE {}", stage.index + 1);
    stage.id = RegexToId(*stage.name);
    for (int number = 1; StageLevel & level : stage.levels) {
      level.description = fmt::format("{} {:03}", LabelOf(level.mode), number++);
      for (Mission& mission : level.missions) mission.id = RegexToId(mission.name);
    }
  }
}

void StageDatas::ResetData() {
  ItemDatas::ResetData();
  UpdateIndex();
  for (StageLevel& level : Levels()) {
    level.Revoke();
    level.count = 0;
  }
  UpdateIdByName();
}

void StageDatas::Describe(engine::Fields& fields) {
  ItemDatas::Describe(fields);
  fields.Add("thumbSprites", thumbSprites);
}

}  // namespace data
