#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/goals/goal.h"
#include "data/player/player_data.h"
#include "data/records/dismount_data.h"
#include "data/registry/palette.h"
#include "data/registry/shop_listing.h"

namespace engine {
class Camera;
class Component;
class Node;
}  // namespace engine

namespace data {

struct CustomLevel;
struct Replay;

/// The registry: what is for sale, what the player has, and what one scene leaves for the next. It starts with the
/// run, after the player's record and every component type, and lasts for it. Where an accessor returns a reference,
/// callers may assign to it.
class App {
 public:
  static void StartService();
  static constexpr int EDITOR_PRICE = 100'000;
  static constexpr int MANUAL_MODE_PRICE = 10'000;

  using ReplayList = std::vector<std::pair<std::string, DismountData>>;
  using CustomLevelList = std::vector<std::shared_ptr<data::CustomLevel>>;

  /// The start stage's call: the registry has started with the run, so this only insists that it has.
  static void Init();

  static PlayerData& UserData();

  // The catalogues, cheapest first and by name among equals.
  static std::vector<CatalogueItem>& Levels();
  static const std::vector<std::string>& PropNames();
  static const std::vector<int>& PropPrices();
  static const std::vector<std::string>& VehicleNames();
  static const std::vector<int>& VehiclePrices();
  static const std::vector<std::string>& DollNames();
  static const std::vector<int>& DollPrices();

  // How many items the player does not own yet and could pay for.
  static int GetAvailableLevelsCount();
  static int GetAvailablePropsCount();
  static int GetAvailableVehiclesCount();
  static int GetAvailableDollsCount();

  static const std::vector<Goal>& Goals();
  /// The goal at `PlayerData::GoalIndex`; null once all are done.
  static const Goal* CurrentGoal();
  /// The coins that the first `count` goals pay together.
  static int GetTotalGoalsMoney(int count);

  /// The level to play: a catalogue name, or "Custom". It is remembered across launches.
  static const std::string& CurrentLevelName();
  static void SetCurrentLevelName(std::string name);

  /// Every read of a current colour raises its event, as does every write.
  static engine::Color BackGroundColor();
  static void SetBackGroundColor(engine::Color color);
  static ColorChangedDelegate& OnBackGroundColorChanged();
  static const Palette::Colors& BackGroundColors() { return Palette::kBackGround; }
  static engine::Color GroundColor();
  static void SetGroundColor(engine::Color color);
  static ColorChangedDelegate& OnGroundColorChanged();
  static const Palette::Colors& GroundColors() { return Palette::kGround; }

  /// Paints the camera's background and, given a level, the scene's "Floor", the level's ground and the dust.
  static void SetLevelColors(engine::Camera* camera, engine::Node* level);
  /// Raised by `SetLevelColors` with the level and the ground colour, for the ground pieces and the dust.
  static engine::Event<engine::Node&, engine::Color>& OnPaintLevel();

  // What the replay scene is to show.
  static std::shared_ptr<data::Replay>& Replay();
  static std::optional<DismountData>& ReplayData();
  static bool& ReplayFromMenu();

  /// The saved replays by cleaned name.
  static const ReplayList& ReplaysData();
  /// Appends the entry, in place of any of the same name. It never sorts, whatever `withSort` says.
  static void AddReplayData(std::string name, DismountData record, bool withSort = false);
  static void RemoveReplayData(std::string_view name);
  /// Oldest first.
  static void SortReplaysData();

  /// The player-made level that is being played or edited; null for a built-in one.
  static std::shared_ptr<data::CustomLevel>& CustomLevel();
  static CustomLevelList& CustomLevels();
  /// Newest first.
  static void SortCustomLevelsInfos();

  static bool IsNullOrDisabled(const engine::Component* component);
};

}  // namespace data
