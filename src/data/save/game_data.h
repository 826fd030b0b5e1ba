#pragma once

#include <memory>
#include <vector>

#include "data/save/game_config.h"
#include "data/save/user_data.h"
#include "data/stages/stage_data.h"
#include "data/vehicles/vehicle_data.h"

namespace data {

/// All that the save file holds. Any member may be null in a record that was read from a file.
struct GameData {
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "GameData"};

  template <class Item>
  using SaveList = std::shared_ptr<std::vector<Item>>;

  GameData() { userData->name = "YOU"; }

  /// A record that shares every member with this one.
  GameData Clone() const { return *this; }

  /// An asset sets the tunables only: every user starts from nothing.
  void Describe(engine::Fields& fields);
  void ListMembers(framework::nrbf::Members& members);

  std::shared_ptr<GameConfig> gameConfig = std::make_shared<GameConfig>();
  std::shared_ptr<UserData> userData = std::make_shared<UserData>();
  SaveList<StageData> stageDatas = std::make_shared<std::vector<StageData>>();
  SaveList<VehicleData> vehicleDatas = std::make_shared<std::vector<VehicleData>>();
  SaveList<ItemData> wheelDatas = std::make_shared<std::vector<ItemData>>();
  SaveList<ItemData> paintDatas = std::make_shared<std::vector<ItemData>>();
};

}  // namespace data
