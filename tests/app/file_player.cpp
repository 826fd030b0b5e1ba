#include "app/file_player.h"

#include "data/registry/app.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/nrbf/nrbf.h"
#include "gameplay/ride/game.h"
#include "replay/recorder/replay_manager.h"

namespace test {

using data::App;
namespace nrbf = framework::nrbf;

template <class Record>
void FilePlayer::PlayAs(std::span<const std::uint8_t> bytes) {
  const Record record = nrbf::Decode<Record>(bytes);
  const engine::Bytes content = nrbf::Encode(record);
  if (_played.insert(std::hash<std::string>()({content.begin(), content.end()})).second) Use(record);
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

void FilePlayer::Use(data::CustomLevel level) {
  level.RepairPlacement();
  App::CustomLevel() = std::make_shared<data::CustomLevel>(std::move(level));
  Open("4_LevelEditor");
  Show(0);
  Open("2_Game");
  gameplay::Game::Instanse()->StartSimulation(1);
  Show(4);
  App::CustomLevel() = nullptr;
}

void FilePlayer::Use(const data::Replay& replay, const data::DismountData& ride) {
  // The replay scene clears the registry's choice as it goes, so the choice is made again once the old one has gone.
  Open("Empty");
  App::Replay() = std::make_shared<data::Replay>(replay);
  App::ReplayData() = ride;
  Open("3_Replay");
  replay::ReplayManager& player = *replay::ReplayManager::Current();
  if (!player.Replay()) return;
  engine::Time::SetScale(10);
  Show(2);
  player.SetReplayTime(player.ReplayLength() / 2);
  Show(1);
}

void FilePlayer::Use(const data::Backup& backup) {
  if (!backup.IsPlausible()) return;
  if (!backup.Customlevels.empty()) Use(backup.Customlevels.front());
  if (backup.Replays.empty() || !backup.Replays.front().second || backup.ReplaysData.empty()) return;
  Use(*backup.Replays.front().second, backup.ReplaysData.front().second.value_or(PlainRide()));
}

void FilePlayer::Open(std::string_view scene) {
  engine::Scenes::Load(scene);
  _game.Frames(2);
}

void FilePlayer::Show(int frames) {
  _game.Frames(frames);
  if (_draws) _game.Shot();
}

}  // namespace test
