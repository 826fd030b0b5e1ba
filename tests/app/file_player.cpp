#include "app/file_player.h"

#include "data/backup/backup.h"
#include "data/registry/app.h"
#include "data/save/game_data.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/nrbf/nrbf.h"
#include "gameplay/ride/game.h"
#include "replay/recorder/replay_manager.h"

namespace test {
namespace {

using data::App;
namespace nrbf = framework::nrbf;

data::DismountData PlainRide() { return {"Simple", "Simple Stairs", 0, "Shop Cart", std::nullopt, 0}; }

void Open(pilot::Pilot& game, std::string_view scene) {
  engine::Scenes::Load(scene);
  game.Frames(2);
}

void Watch(pilot::Pilot& game, std::shared_ptr<data::Replay> replay, const data::DismountData& ride) {
  // The replay scene clears the registry's choice as it goes, so the choice is made again once the old one has gone.
  Open(game, "Empty");
  App::Replay() = std::move(replay);
  App::ReplayData() = ride;
  Open(game, "3_Replay");
  replay::ReplayManager& player = *replay::ReplayManager::Current();
  if (!player.Replay()) return;
  engine::Time::SetScale(10);
  game.Frames(2);
  player.SetReplayTime(player.ReplayLength() / 2);
  game.Frames(1);
}

void Use(pilot::Pilot& game, data::CustomLevel level) {
  level.RepairPlacement();
  App::CustomLevel() = std::make_shared<data::CustomLevel>(std::move(level));
  Open(game, "4_LevelEditor");
  Open(game, "2_Game");
  gameplay::Game::Instanse()->StartSimulation(1);
  game.Frames(4);
  App::CustomLevel() = nullptr;
}

void Use(pilot::Pilot& game, const data::Backup& backup) {
  if (!backup.IsPlausible()) return;
  if (!backup.Customlevels.empty()) Use(game, backup.Customlevels.front());
  if (backup.Replays.empty() || backup.ReplaysData.empty()) return;
  Watch(game, backup.Replays.front().second, backup.ReplaysData.front().second.value_or(PlainRide()));
}

void Use(pilot::Pilot& game, const data::Replay& replay) {
  Watch(game, std::make_shared<data::Replay>(replay), PlainRide());
}

void Use(pilot::Pilot& game, const data::DismountData& ride) { Watch(game, std::make_shared<data::Replay>(), ride); }

void Use(pilot::Pilot&, const data::GameData&) {}

}  // namespace

template <class Record>
void FilePlayer::PlayAs(std::span<const std::uint8_t> bytes) {
  const Record record = nrbf::Decode<Record>(bytes);
  const engine::Bytes content = nrbf::Encode(record);
  if (_played.insert(std::hash<std::string>()({content.begin(), content.end()})).second) Use(_game, record);
}

void FilePlayer::Play(std::span<const std::uint8_t> bytes) try {
  const std::string kind = nrbf::RootClassName(bytes);
  if (kind == data::CustomLevel::kStoredAs.name) return PlayAs<data::CustomLevel>(bytes);
  if (kind == data::Backup::kStoredAs.name) return PlayAs<data::Backup>(bytes);
  if (kind == data::Replay::kStoredAs.name) return PlayAs<data::Replay>(bytes);
  if (kind == data::DismountData::kStoredAs.name) return PlayAs<data::DismountData>(bytes);
  PlayAs<data::GameData>(bytes);
} catch (const nrbf::FormatError&) {
  // Refusing it is all that is asked.
}

}  // namespace test
