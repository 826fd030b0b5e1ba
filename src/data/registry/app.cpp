/*
 * Holds the state that the game's scenes share: player data, catalogues, goals, colours, replays
 * and custom levels. A single registry owns it all, and the static methods of App are thin doors
 * to it, many of them returning references that callers can change in place. Setting up the
 * registry also corrects stored preferences and marks free levels as bought, so later code can
 * rely on both.
 */
#include "data/registry/app.h"

#include <algorithm>

#include "data/goals/goal_list.h"
#include "data/records/custom_level.h"
#include "data/registry/catalogue.h"
#include "data/registry/system_language.h"
#include "engine/core/slot.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace data {
namespace {

/// A catalogue of which only names and prices are kept.
struct PriceList {
  // Both lists are filled in catalogue order, so one index gives an item's name and its price.
  explicit PriceList(std::string_view folder) {
    for (const CatalogueItem& item : LoadCatalogue(folder)) {
      names.push_back(item.name);
      prices.push_back(item.price());
    }
  }

  std::vector<std::string> names;
  std::vector<int> prices;
};

// `last` is itself allowed: with 5 as the last, a stored 9 becomes 5 and a stored -1 becomes 0.
// Only the value in memory changes.
void Clamp(PlayerPrefInt& index, int last) { index.Set(std::clamp(index.Value(), 0, last)); }

// Members are built in the order they are declared, before the constructor's body runs, so the
// catalogues are loaded by then. The goals start empty and are filled in the body, once the
// language is set.
struct Registry {
  Registry() {
    FollowSystemLanguage();  // First, for goals are described as they are made.
    goals = GenerateGoals();
    // One past the last goal is a valid index: it means that none is left, and `CurrentGoal` then
    // gives null.
    Clamp(userData.GoalIndex, int(goals.size()));
    // Unlike the goal index, a colour index must point at an entry, hence the - 1.
    Clamp(userData.BackGroundColor, Palette::kSize - 1);
    Clamp(userData.GroundColor, Palette::kSize - 1);
    for (CatalogueItem& level : levels) {
      level.SetAds(0);
      // Bought levels are left out of the available count, so a free one is never announced as
      // something to buy.
      if (level.price() < 1) userData.SetAndSaveItemBuyStatus(level.name, true);
    }
    engine::Preferences::Flush();
  }

  PlayerData& userData = PlayerData::Current();  ///< First, for the set-up reads it.
  // Kept whole, unlike the price lists, because `Levels` hands out the items themselves.
  std::vector<CatalogueItem> levels = LoadCatalogue("Levels");
  PriceList props{"Props"};
  PriceList vehicles{"Vehicles"};
  PriceList dolls{"Dolls"};
  std::vector<Goal> goals;
  PlayerPrefString currentLevelName{"_currentLevelName", false, ""};

  Palette backGround{Palette::kBackGround};
  Palette ground{Palette::kGround};

  std::shared_ptr<Replay> replay;
  std::optional<DismountData> replayData;
  bool replayFromMenu = false;
  App::ReplayList replays;
  std::shared_ptr<CustomLevel> customLevel;
  App::CustomLevelList customLevels;
  engine::Event<engine::Node&, engine::Color> paintLevel;
};

Registry& State() { return engine::Slot<Registry>(); }

bool IsAvailable(std::string_view name, int price) {
  // Available means affordable and not yet bought. With 500 coins, an item at 500 counts and one
  // at 501 does not.
  return price <= App::UserData().Coins.Value() && !App::UserData().GetItemBuyStatus(name);
}

int CountAvailable(const PriceList& list) {
  int count = 0;
  // Adds 0 or 1 per item.
  for (size_t item = 0; item < list.names.size(); ++item) count += IsAvailable(list.names[item], list.prices[item]);
  return count;
}

}  // namespace

void App::Init() { State(); }

PlayerData& App::UserData() { return State().userData; }

std::vector<CatalogueItem>& App::Levels() { return State().levels; }
const std::vector<std::string>& App::PropNames() { return State().props.names; }
const std::vector<int>& App::PropPrices() { return State().props.prices; }
const std::vector<std::string>& App::VehicleNames() { return State().vehicles.names; }
const std::vector<int>& App::VehiclePrices() { return State().vehicles.prices; }
const std::vector<std::string>& App::DollNames() { return State().dolls.names; }
const std::vector<int>& App::DollPrices() { return State().dolls.prices; }

int App::GetAvailableLevelsCount() {
  return int(std::ranges::count_if(Levels(), [](const auto& level) { return IsAvailable(level.name, level.price()); }));
}
int App::GetAvailablePropsCount() { return CountAvailable(State().props); }
int App::GetAvailableVehiclesCount() { return CountAvailable(State().vehicles); }
int App::GetAvailableDollsCount() { return CountAvailable(State().dolls); }

const std::vector<Goal>& App::Goals() { return State().goals; }

const Goal* App::CurrentGoal() {
  // A negative index would become huge as a size_t and look like "no goal left", so it is raised
  // to 0 first.
  const size_t index = std::max(UserData().GoalIndex.Value(), 0);
  return index < Goals().size() ? &Goals()[index] : nullptr;
}

int App::GetTotalGoalsMoney(int count) { return TotalGoalRewards(count); }

const std::string& App::CurrentLevelName() {
  PlayerPrefString& name = State().currentLevelName;
  // An empty name may just mean that nothing was set in memory, so the store is asked again. If it
  // has no entry either, the default "" comes back.
  if (name.Value().empty()) name.Revert();
  return name.Value();
}

void App::SetCurrentLevelName(std::string name) { State().currentLevelName.SetAndSave(std::move(name)); }

// The palette is given the preference's present value on each call, so no copy of the index is
// kept here.
engine::Color App::BackGroundColor() { return State().backGround.Read(UserData().BackGroundColor.Value()); }
void App::SetBackGroundColor(engine::Color color) { State().backGround.Set(color); }
ColorChangedDelegate& App::OnBackGroundColorChanged() { return State().backGround.OnChanged; }

engine::Color App::GroundColor() { return State().ground.Read(UserData().GroundColor.Value()); }
void App::SetGroundColor(engine::Color color) { State().ground.Set(color); }
ColorChangedDelegate& App::OnGroundColorChanged() { return State().ground.OnChanged; }

void App::SetLevelColors(engine::Camera* camera, engine::Node* level) {
  // Camera and level are independent: without a camera the ground is still painted, and without a
  // level only the background is.
  if (camera) camera->SetBackgroundColor(BackGroundColor());
  if (!level) return;

  const engine::Color ground = GroundColor();
  const engine::Node* floor = engine::Scenes::FindNode("Floor");
  // A scene may lack the floor, or the floor a renderer. The event below is raised all the same,
  // so listeners can paint their own parts.
  if (auto* renderer = floor ? floor->GetComponent<engine::Renderer>() : nullptr) renderer->SetColor(ground);
  OnPaintLevel().Raise(*level, ground);
}

engine::Event<engine::Node&, engine::Color>& App::OnPaintLevel() { return State().paintLevel; }

std::shared_ptr<Replay>& App::Replay() { return State().replay; }
std::optional<DismountData>& App::ReplayData() { return State().replayData; }
bool& App::ReplayFromMenu() { return State().replayFromMenu; }

const App::ReplayList& App::ReplaysData() { return State().replays; }

void App::AddReplayData(std::string name, DismountData record, bool) {
  // Keeps names unique: a replay saved again replaces its entry and moves to the end. This has to
  // come before the name is moved from. The unnamed flag has no effect.
  RemoveReplayData(name);
  State().replays.emplace_back(std::move(name), std::move(record));
}

void App::RemoveReplayData(std::string_view name) {
  ReplayList& replays = State().replays;
  // The first match is enough, as `AddReplayData` is the one place that adds entries and it
  // removes the old one first. An unknown name changes nothing.
  const auto entry = std::ranges::find(replays, name, &ReplayList::value_type::first);
  if (entry != replays.end()) replays.erase(entry);
}

void App::SortReplaysData() {
  // Oldest first; entries of equal time keep their order.
  std::ranges::stable_sort(State().replays, {}, [](const auto& entry) { return entry.second.Time; });
}

std::shared_ptr<CustomLevel>& App::CustomLevel() { return State().customLevel; }
App::CustomLevelList& App::CustomLevels() { return State().customLevels; }

void App::SortCustomLevelsInfos() {
  // Newest first, the opposite of the replays. The `data::` is needed because `CustomLevel` alone
  // means App's method here.
  std::ranges::stable_sort(CustomLevels(), std::greater(), &data::CustomLevel::Time);
}

bool App::IsNullOrDisabled(const engine::Component* component) {
  // The null test must stay first, since the node is reached through the component.
  return !component || !component->GetNode().IsActive();
}

void App::StartService() { engine::StartSlot<Registry>(); }

}  // namespace data
