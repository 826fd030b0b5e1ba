#include "data/save/catalogues.h"

#include "data/save/game_data.h"

namespace data {
namespace {

template <class Catalogue, class Item>
void RestoreFrom(std::optional<Catalogue>& catalogue, const GameData::SaveList<Item>& saved) {
  if (catalogue && saved) catalogue->UpdateFromSaveData(*saved);
}

template <class Item>
GameData::SaveList<Item> Shared(std::vector<Item> list) {
  return std::make_shared<std::vector<Item>>(std::move(list));
}

template <class Catalogue>
void Regenerate(std::optional<Catalogue>& catalogue) {
  if (!catalogue) return;
  catalogue->ResetData();
  catalogue->ForceData();
}

}  // namespace

void Catalogues::Restore(const GameData& records) {
  RestoreStages(records);
  RestoreFrom(vehicles, records.vehicleDatas);
  RestoreFrom(wheels, records.wheelDatas);
  RestoreFrom(paints, records.paintDatas);
}

void Catalogues::RestoreStages(const GameData& records) { RestoreFrom(stages, records.stageDatas); }

void Catalogues::Store(GameData& records) {
  if (stages) records.stageDatas = Shared(stages->SaveDataList());
  if (vehicles) records.vehicleDatas = Shared(vehicles->SaveDataList());
  if (wheels) records.wheelDatas = Shared(wheels->SaveList());
  if (paints) records.paintDatas = Shared(paints->SaveList());
}

void Catalogues::UnlockAll() {
  if (stages) stages->UnlockAll();
  if (vehicles) vehicles->UnlockAll();
  if (wheels) wheels->UnlockAll();
  if (paints) paints->UnlockAll();
}

void Catalogues::ResetData() {
  if (stages) stages->ResetData();
  Regenerate(vehicles);
  Regenerate(wheels);
  Regenerate(paints);
}

void ConfiguredCatalogues::Describe(engine::Fields& fields) {
  fields.Add("stageDatas", stages);
  fields.Add("stageDatas_A", stagesA);
  fields.Add("stageDatas_B", stagesB);
  fields.Add("vehicleDatas", vehicles);
  fields.Add("wheelDatas", wheels);
  fields.Add("painDatas", paints);
}

const std::optional<StageDatas>& ConfiguredCatalogues::StagesOf(std::string_view variant) const {
  if (variant == "A" && stagesA) return stagesA;
  if (variant == "B" && stagesB) return stagesB;
  return stages;
}

}  // namespace data
