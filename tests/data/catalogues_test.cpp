/*
 * Checks the catalogues of items, vehicles, stages and achievements, mostly as plain values built
 * in the test. `Parse` fills a record from JSON, while `Numbered` and `Fleet` give items ids equal
 * to their index, so that an expectation can name an item by its place. Some results are seen only
 * through state outside the catalogue: the preferences, the change events and the log. The
 * listeners' test alone spawns a `DataManager` and lets frames pass, as it looks at nodes and
 * materials.
 */
#include "data/save/catalogues.h"

#include <gmock/gmock.h>

#include "app/game_run.h"
#include "data/save/data_manager.h"
#include "data/stages/achievement_data.h"
#include "data/vehicles/listeners.h"
#include "engine/storage/preferences.h"
#include "support/scene_test.h"

namespace data {
namespace {

using framework::Material;
using framework::MaterialRenderer;
using testing::ElementsAre;
using CataloguesTest = test::RunTest<app::GameRun>;

template <class Record>
Record Parse(std::string_view json) {
  Record record;
  engine::ReadField(engine::Value::Parse(json), record, nullptr);
  return record;
}

/// Items named and identified "0", "1"...
template <class Catalogue>
Catalogue Numbered(int count) {
  Catalogue catalogue;
  for (int index = 0; index < count; ++index) catalogue.List().emplace_back().name = std::to_string(index);
  // Ids are made from names, so this has to come after all the names are set.
  catalogue.UpdateIdByName();
  catalogue.UpdateIndex();
  return catalogue;
}

VehicleDatas Fleet(int count) {
  auto fleet = Numbered<VehicleDatas>(count);
  for (VehicleBase& vehicle : fleet.List()) {
    for (const char* name : {"Top Speed", "Acceleration", "Handling", "Nitro"})
      vehicle.upgrade.emplace_back().name = name;
    // Gives the upgrades ids made from their names, such as "top_speed" from "Top Speed", by which
    // `UpdateById` finds them.
    vehicle.UpdateItemUpdateIdByName();
  }
  return fleet;
}

TEST_F(CataloguesTest, TheCurrentItemIsOwnedAloneSelectedAndAnnounced) {
  EXPECT_EQ(WheelDatas().Current(), nullptr);
  auto fresh = Numbered<WheelDatas>(3);
  // An id that is not found gives the first item, not null.
  EXPECT_EQ(fresh.GetById("unknown")->id, "0");
  EXPECT_TRUE(fresh.List()[0].isOwner);

  WheelDatas wheels = fresh.Clone();
  std::vector<std::string> changes;
  WheelDatas::OnChanged().Subscribe(nullptr, [&](WheelBase& wheel) { changes.push_back(wheel.id); });
  // Choosing 2 again changes nothing and is not announced, nor is the null below, so four calls
  // leave two entries in `changes`.
  for (int index : {2, 2, 1}) wheels.SetCurrent(&wheels.List()[index]);
  EXPECT_EQ(std::ranges::count_if(wheels.List(), &WheelBase::isSelected), 1);
  wheels.SetCurrent(nullptr);
  EXPECT_THAT(changes, ElementsAre("2", "1"));
  // The clone has its own items: selecting in it has not touched the catalogue it came from.
  EXPECT_TRUE(fresh.List()[0].isSelected);

  auto hats = Numbered<HatDatas>(1);
  hats.Clone().UnlockAll();
  EXPECT_TRUE(hats.List()[0].isOwner);
}

TEST_F(CataloguesTest, QueriesFilterByFlagAndWayOfUnlocking) {
  auto items = Parse<CharacterDatas>(R"({"list": [
    {"name": "Big Wheel-2", "isUnlocked": true}, {"name": "b", "count": 4}, {"name": "c", "unlock": "Ad", "count": 4}]})");
  items.UpdateIdByName();
  // An item that names no `unlock` counts as Soft. The id shows how names are turned: lower case,
  // with spaces and hyphens as underscores.
  EXPECT_EQ(items.GetUnlockedBy(CurrencyType::Soft, true)->id, "big_wheel_2");
  // Both b and c are still locked; the earlier in the list is given.
  EXPECT_EQ(items.GetNotUnlocked(false)->id, "b");
  EXPECT_EQ(items.GetNotUnlockedBy(CurrencyType::Ad, false)->id, "c");
  EXPECT_EQ(items.GetOwnerBy(CurrencyType::Ad, false), nullptr);
  EXPECT_EQ(items.GetDiffirentBy(&items.List()[1], false)->id, "c");
  // b and c tie at a count of 4, and the earlier wins.
  EXPECT_EQ(items.Favorite()->id, "b");
}

TEST_F(CataloguesTest, OnlyProgressIsSavedAndItComesBackById) {
  auto played = Numbered<PaintDatas>(4);
  played.List()[1].isOwnerPay = 1;
  played.List()[1].isOwnerBy = CurrencyType::Ad;
  played.List()[3].Grant();
  // Four items, two entries: the first is owned from the start, which is no progress, and the
  // third was never touched.
  EXPECT_EQ(played.SaveList().size(), 2);

  // One item shorter than what was saved, so the entry with id "3" finds no item here and must do
  // no harm.
  auto restored = Numbered<PaintDatas>(3);
  restored.UpdateFromSaveData(played.SaveList());
  EXPECT_EQ(restored.List()[1].isOwnerBy, CurrencyType::Ad);
  EXPECT_TRUE(restored.List()[0].isSelected);
}

TEST_F(CataloguesTest, ATrialLastsInThePreferencesUntilItsEnd) {
  // The catalogue is gone at the end of this line; the trial outlives it in the preferences, under
  // the item's id "0", where the new catalogue below finds it.
  Numbered<WheelDatas>(1).List()[0].SetTimeTrial(engine::DateTime::Now().AddSeconds(1));
  // Text that is no number means no trial, while spaces, a sign and thousands separators are
  // accepted, so the next value reads as 1234 ticks.
  engine::Preferences::SetString("1", "soon");
  engine::Preferences::SetString("2", " +1,234 ");
  auto wheels = Numbered<WheelDatas>(3);
  EXPECT_TRUE(wheels.List()[0].IsTrial());
  EXPECT_FALSE(wheels.List()[1].IsTrial());
  EXPECT_EQ(wheels.List()[2].TimeTrial().ticks, 1234);
  Wait(1.1);
  EXPECT_FALSE(wheels.List()[0].IsTrial());
}

TEST_F(CataloguesTest, GeneratesPricesAndUpgrades) {
  auto paints = Numbered<PaintDatas>(10);
  paints.ForceData();
  std::vector<int> prices;
  for (const PaintBase& paint : paints.List()) prices.push_back(paint.price);
  // Indexes 0, 3 and 6 have small prices of their own, while the others climb from 100 to 1200.
  // Index 9 would be next in that row of three, but as the last paint it stays on the climb and
  // goes by level.
  EXPECT_THAT(prices, ElementsAre(1, 100, 200, 1, 400, 600, 2, 800, 1000, 1200));
  EXPECT_EQ(paints.List()[9].currencyType, CurrencyType::Level);

  VehicleDatas fleet = Fleet(20);
  fleet.ForceData();
  // Prices, currencies and stars are checked through the lines that `ForceData` logs, each led by
  // the vehicle's index and expected exactly once.
  for (const char* line : {"3 Price: 4 - Ad --- Star: 2 Price Upgrade: 300", "5 Price: 6000 - Soft --- Star: 3",
                           "16 Price: 27500 - Soft", "17 Price: 30000 - Level --- Star: 5"}) {
    EXPECT_EQ(log->Count(line), 1) << line;
  }
  VehicleBase& starter = fleet.List()[0];
  EXPECT_FLOAT_EQ(starter.TopSpeedValue(), 186.2f);
  EXPECT_FLOAT_EQ(starter.AccelerationValue(), 30.6f);
  EXPECT_EQ(starter.TopSpeed()->valueMax, 226);
  EXPECT_EQ(starter.Nitro()->priceStep, 5);
  EXPECT_EQ(fleet.List()[4].TopSpeedValue(), 285);
  EXPECT_EQ(fleet.List()[4].TopSpeed()->valueMax, 319);
}

TEST_F(CataloguesTest, UpgradesStopAtTheirMaximum) {
  // Must be a copy, since the fleet it comes from is destroyed at the end of the line.
  VehicleBase vehicle = Fleet(1).List()[0];
  // An unknown id is ignored: the price below is still that of the first step.
  vehicle.UpdateById("unknown");
  EXPECT_EQ(vehicle.TopSpeed()->Price(), 1100);
  for (const char* id : {"top_speed", "acceleration", "handling", "nitro"}) {
    // Asked before each upgrade is raised, so it also shows that three full upgrades out of four
    // are not enough.
    EXPECT_FALSE(vehicle.IsUpgradeMax());
    // Two steps more than there are: each upgrade stops at 10, which makes the total of 40 below.
    for (int step = 0; step < 12; ++step) vehicle.UpdateById(id);
  }
  EXPECT_TRUE(vehicle.IsUpgradeMax());
  EXPECT_EQ(vehicle.TotalUpgradeLevel(), 40);
  // A vehicle without upgrades gives 0 and logs the lack of one instead of failing.
  EXPECT_EQ(VehicleBase().NitroValue(), 0);
  EXPECT_EQ(log->Count("nitro NULL or EMPTY"), 1);
}

TEST_F(CataloguesTest, SuggestsTheNextVehicleAndABetterOneAndKeepsTheLastOwned) {
  VehicleDatas fleet = Fleet(8);
  fleet.ForceData();
  fleet.SetOwner(fleet.List()[1]);
  fleet.SetSuggestionUnlock();
  // The two ids are joined to check both at once: "2" follows the owned vehicle 1, and "5" is the
  // better one.
  EXPECT_EQ(fleet.NewVehicleUnlocked_00()->id + fleet.NewVehicleUnlocked_01()->id, "25");
  fleet.ResetSuggestionUnlock();
  EXPECT_FALSE(fleet.IsShowSuggestion());

  fleet.SetOwner(fleet.List()[2]);
  fleet.LockCar("2");
  fleet.LockCar("1");
  // The record names vehicle 1 without calling it owned. After both locks and this, 1 is still
  // owned and 2 is not.
  fleet.UpdateFromSaveData({Parse<VehicleData>(R"({"id": "1"})")});
  EXPECT_TRUE(fleet.List()[1].isOwner);
  EXPECT_FALSE(fleet.List()[2].isOwner);
}

TEST_F(CataloguesTest, ListenersDressTheCurrentVehicleAndFollowChanges) {
  test::Spawn(R"({"DataManager": {
    "vehicleDatas": {"list": [
      {"name": "Car", "id": "Garage/Car", "specialList": [{"id": "paint", "templateName": "Blue"}]},
      {"name": "Lost", "id": "Garage/Lost"}]},
    "wheelDatas": {"list": [{"name": "Plain", "id": "Garage/Wheel"}]},
    "painDatas": {"list": [{"name": "Red", "id": "r", "color": "#FF0000"}, {"name": "Blue", "id": "b", "color": "#0000FF"}]}}})");
  // Lets the `DataManager` start before the listener that reads from it is spawned.
  Frames(1);
  engine::Node& garage = test::Spawn(R"({"VehicleDatasListener": {}})");
  Frames(1);
  ASSERT_EQ(garage.GetComponentsInChildren<MaterialRenderer>().size(), 3);
  const MaterialRenderer& body = *garage.GetComponentInChildren<MaterialRenderer>();
  // Blue although Red comes first in the list: the car's own `specialList` entry for its paint
  // wins over the current paint.
  EXPECT_EQ(body.GetColor(), (engine::Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(*Material::Load("Garage/Rim").FindFloat("_Rust"), 0.5f);

  UpgradeItem upgrade;
  VehicleBase::OnUpgradeChanged().Raise(upgrade);
  Wait(0.25);
  // Neither paint has any green, so this can only be the flash that an upgrade sets off. It is
  // over 0.6 seconds later, when the paint must be back.
  EXPECT_GT(body.GetColor().g, 0.9f);
  Wait(0.6);
  EXPECT_EQ(body.GetColor(), (engine::Color{0, 0, 1, 1}));
  VehicleBase::OnUpgradeChanged().Raise(upgrade);
  Wait(0.3);
  // The paint changes in the middle of a flash, which must then end in the new colour and not in
  // the one it began with. Going through 1 makes the choice of 0 a real change, as choosing the
  // current item again is not announced.
  for (int index : {1, 0}) DataManager::PaintDatas()->SetCurrent(&DataManager::PaintDatas()->List()[index]);
  Wait(1);
  EXPECT_EQ(body.GetColor(), (engine::Color{1, 0, 0, 1}));

  auto glass = Parse<GlassBase>(R"({"material": "Garage/Rim"})");
  body.RequireComponent<GlassDatasListener>().OnDataChanged(&glass);
  EXPECT_EQ(body.material, glass.material);

  // Owning the vehicle also makes it the current one. Its resource does not exist, so the old car
  // goes, nothing takes its place and the log says so.
  DataManager::VehicleDatas()->SetOwner(DataManager::VehicleDatas()->List()[1]);
  Frames(1);
  EXPECT_EQ(garage.GetComponentInChildren<MaterialRenderer>(), nullptr);
  EXPECT_EQ(log->Count("!!! Make sure Garage/Lost in Resources folder"), 1);
}

StageDatas TwoStages() {
  auto stages = Parse<StageDatas>(R"({"list": [
    {"levels": [{"id": "a"}, {"id": "b", "mode": "Destroy"}, {"id": "c"}, {"id": "d"}]}, {"levels": [{"id": "e"}]}]})");
  // Numbers and names the stages and levels, which the JSON leaves without a description or a
  // stage id.
  stages.ResetData();
  return stages;
}

TEST_F(CataloguesTest, StagesAreNamedNumberedAndWalkedThrough) {
  StageDatas stages = TwoStages();
  const auto level = [&](const char* id) -> StageLevel& { return *stages.GetLevelById(id, GameMode::All); };
  EXPECT_EQ(level("b").description, "BOOMB 002");
  // b is a Destroy level, so a search within Time does not find it and falls back to the first
  // level.
  EXPECT_EQ(stages.GetLevelById("b", GameMode::Time)->id, "a");
  // Going forward crosses into the next stage and, after the last level, starts again at the
  // first.
  EXPECT_EQ(stages.GetNextLevel(level("d"), GameMode::All)->id, "e");
  EXPECT_EQ(stages.GetNextLevel(level("e"), GameMode::All)->id, "a");
  // Going back skips levels of other modes, here b, and does not wrap: b is the first of its mode
  // and gets null.
  EXPECT_EQ(stages.GetPrevLevel(level("c"), GameMode::Time)->id, "a");
  EXPECT_EQ(stages.GetPrevLevel(level("b"), GameMode::Destroy), nullptr);

  stages.SetCurrentLevel(level("e"));
  // Choosing a level makes the stage that holds it current.
  EXPECT_EQ(stages.Current()->id, "stage_2");
  EXPECT_TRUE(level("e").isOwner && level("e").isSelected);
}

TEST_F(CataloguesTest, ARestoredLevelIsUnlockedByTheRankOfTheOneBeforeItInItsMode) {
  StageDatas played = TwoStages();
  played.List()[0].levels[0].currentRank = 1;
  // Saved as unlocked although c, the level before it in its mode, has no rank. The flag must not
  // count.
  played.List()[0].levels[3].isUnlocked = true;
  StageDatas restored = TwoStages();
  restored.UpdateFromSaveData(played.SaveDataList());
  std::vector<bool> unlocked;
  for (const StageLevel& level : restored.List()[0].levels) unlocked.push_back(level.isUnlocked);
  // a and b are each the first of their mode, c follows a, which has a rank, and d follows c,
  // which has none.
  EXPECT_THAT(unlocked, ElementsAre(true, true, true, false));
}

TEST_F(CataloguesTest, MissionsAndAchievementsPay) {
  auto level = Parse<StageLevel>(R"({"missions": [{"target": 1}, {"target": 5, "rewards": [{"value": 70}]}]})");
  EXPECT_EQ(level.GetRewardValue(CurrencyType::Soft), 0);
  // Also sets the mission whose rewards are read next: 3 is past the target of 1 but short of 5,
  // so the second mission and its 70 are at hand.
  level.GetMission(3);
  EXPECT_EQ(level.GetRewardValue(CurrencyType::Soft), 70);
  // Past the last target, the reward is 100 of the Level currency, which the JSON does not
  // mention.
  level.GetMission(6);
  EXPECT_EQ(level.GetRewardValue(CurrencyType::Level), 100);

  auto feat = Parse<AchievementData>(R"({"level": 3})");
  int changes = 0;
  AchievementData::OnAchievementChanged().Subscribe(nullptr, [&] { ++changes; });
  feat.SetProcess(1200);
  // Paying out moves the achievement from level 3 to 4, and a second claim straight after it gives
  // nothing.
  EXPECT_EQ(feat.Claim().value().value, 6000);
  EXPECT_FALSE(feat.Claim());
  EXPECT_EQ(feat.Level(), 4);
  // One change for the progress and one for the paid claim; the refused claim is not announced.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace data
