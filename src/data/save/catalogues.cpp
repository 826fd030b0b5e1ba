/*
 * Moves catalogues between three places: the configured ones from the asset, the live copies that
 * the run works on, and the lists in the save records. `CopyToLive` starts the live side afresh,
 * `Restore` lays saved progress over it, and `Store` gathers that progress back for a save.
 * `Restore` has to come after `CopyToLive`, which would otherwise wipe what was restored.
 */
#include "data/save/catalogues.h"

#include "data/items/live_copy.h"
#include "data/save/game_data.h"

namespace data {
namespace {

template <class Catalogue>
void CopyToLive(const std::optional<Catalogue>& configured) {
  std::optional<Catalogue>& live = LiveCopy<Catalogue>();
  // Clearing comes first so that a catalogue the asset lacks leaves no earlier live copy behind.
  live.reset();
  if (configured) live.emplace(*configured);
}

template <class Catalogue, class Item>
void RestoreFrom(const GameData::SaveList<Item>& saved) {
  // Without a saved list, the live copy keeps its configured state.
  if (Catalogue* live = Live<Catalogue>(); live && saved) live->UpdateFromSaveData(*saved);
}

/// `list` may be a member of a base of the catalogue.
template <class Catalogue, class Item, class Owner>
void StoreInto(GameData::SaveList<Item>& saved, std::vector<Item> (Owner::*list)()) {
  // The list is built anew at each store. Where there is no live catalogue, `saved` keeps its old
  // list, so progress read from the file is not lost.
  if (Catalogue* live = Live<Catalogue>()) saved = std::make_shared<std::vector<Item>>((live->*list)());
}

template <class Catalogue>
void Regenerate(std::optional<Catalogue>& catalogue) {
  if (!catalogue) return;
  catalogue->ResetData();
  catalogue->ForceData();
}

}  // namespace

void ConfiguredCatalogues::Describe(engine::Fields& fields) {
  fields.Add("stageDatas", stages);
  fields.Add("stageDatas_A", stagesA);
  fields.Add("stageDatas_B", stagesB);
  fields.Add("vehicleDatas", vehicles);
  fields.Add("wheelDatas", wheels);
  fields.Add("painDatas", paints);
}

void ConfiguredCatalogues::CopyToLive() const {
  data::CopyToLive(stages);
  data::CopyToLive(vehicles);
  data::CopyToLive(wheels);
  data::CopyToLive(paints);
}

const std::optional<StageDatas>& ConfiguredCatalogues::StagesOf(std::string_view variant) const {
  // Asking for "A" where there is no such variant falls through to `stages`, which may itself be
  // empty.
  if (variant == "A" && stagesA) return stagesA;
  if (variant == "B" && stagesB) return stagesB;
  return stages;
}

void ConfiguredCatalogues::ResetData() {
  if (stages) stages->ResetData();
  Regenerate(vehicles);
  Regenerate(wheels);
  Regenerate(paints);
}

namespace LiveCatalogues {

void Restore(const GameData& records) {
  RestoreStages(records);
  RestoreFrom<VehicleDatas>(records.vehicleDatas);
  RestoreFrom<WheelDatas>(records.wheelDatas);
  RestoreFrom<PaintDatas>(records.paintDatas);
}

void RestoreStages(const GameData& records) { RestoreFrom<StageDatas>(records.stageDatas); }

void Store(GameData& records) {
  StoreInto<StageDatas>(records.stageDatas, &StageDatas::SaveDataList);
  StoreInto<VehicleDatas>(records.vehicleDatas, &VehicleDatas::SaveDataList);
  StoreInto<WheelDatas>(records.wheelDatas, &WheelDatas::SaveList);
  StoreInto<PaintDatas>(records.paintDatas, &PaintDatas::SaveList);
}

void UnlockAll() {
  if (auto* stages = Live<StageDatas>()) stages->UnlockAll();
  if (auto* vehicles = Live<VehicleDatas>()) vehicles->UnlockAll();
  if (auto* wheels = Live<WheelDatas>()) wheels->UnlockAll();
  if (auto* paints = Live<PaintDatas>()) paints->UnlockAll();
}

}  // namespace LiveCatalogues
}  // namespace data
