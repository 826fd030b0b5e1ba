#pragma once

#include <optional>

#include "data/stages/stage_datas.h"
#include "data/vehicles/cosmetics.h"
#include "data/vehicles/vehicle_datas.h"

namespace data {

struct GameData;

/// The catalogues as the manager's asset gives them. The run works on live copies of them (see `Live`), whose progress
/// the save file keeps. Any of them may be absent.
struct ConfiguredCatalogues {
  void Describe(engine::Fields& fields);
  /// Replaces the live copies by fresh ones.
  void CopyToLive() const;
  /// The variant "A" or "B" of the stages if there is one, else the usual ones.
  const std::optional<StageDatas>& StagesOf(std::string_view variant) const;
  /// Takes all progress away from these, not from the live copies, and generates the prices anew.
  void ResetData();

  std::optional<StageDatas> stages;
  std::optional<StageDatas> stagesA;
  std::optional<StageDatas> stagesB;
  std::optional<VehicleDatas> vehicles;
  std::optional<WheelDatas> wheels;
  std::optional<PaintDatas> paints;
};

/// Between the live copies and the save file.
namespace LiveCatalogues {

void Restore(const GameData& records);
void RestoreStages(const GameData& records);
void Store(GameData& records);
void UnlockAll();

}  // namespace LiveCatalogues
}  // namespace data
