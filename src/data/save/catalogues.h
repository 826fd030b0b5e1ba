#pragma once

#include <optional>

#include "data/stages/stage_datas.h"
#include "data/vehicles/cosmetics.h"
#include "data/vehicles/vehicle_datas.h"

namespace data {

struct GameData;

/// The catalogues whose progress the save file keeps. Any of them may be absent.
struct Catalogues {
  void Restore(const GameData& records);
  void RestoreStages(const GameData& records);
  void Store(GameData& records);
  void UnlockAll();
  /// Takes all progress away, and generates the prices anew.
  void ResetData();

  std::optional<StageDatas> stages;
  std::optional<VehicleDatas> vehicles;
  std::optional<WheelDatas> wheels;
  std::optional<PaintDatas> paints;
};

/// The catalogues as the manager's asset gives them. A run works on copies.
struct ConfiguredCatalogues : Catalogues {
  void Describe(engine::Fields& fields);
  /// The variant "A" or "B" of the stages if there is one, else the usual ones.
  const std::optional<StageDatas>& StagesOf(std::string_view variant) const;

  std::optional<StageDatas> stagesA;
  std::optional<StageDatas> stagesB;
};

}  // namespace data
