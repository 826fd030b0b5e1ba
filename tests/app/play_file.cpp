/*
 * Puts the bytes of a stored file to use in a running game. `PlayFile` picks a record type by the
 * class name at the root, decodes it and hands it to a ride or a replay; a backup is split between
 * the two. Scenes take their input from the registry `App`, so it is filled before the scene that
 * reads it is opened.
 */
#include "app/play_file.h"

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
  // The scene may end up without a replay, and then there is nothing to seek in.
  if (!player.Replay()) return;
  engine::Time::SetScale(10);
  game.Frames(2);
  player.SetReplayTime(player.ReplayLength() / 2);
  game.Frames(1);
}

// Takes the level by value, as it is repaired and then moved into the registry, where the editor
// and the ride both find it.
void EditAndRide(pilot::Pilot& game, data::CustomLevel level) {
  level.RepairPlacement();
  App::CustomLevel() = std::make_shared<data::CustomLevel>(std::move(level));
  Open(game, "4_LevelEditor");
  Open(game, "2_Game");
  gameplay::Game::Instanse()->StartSimulation(1);
  game.Frames(4);
  // Cleared so that a scene opened later does not take up this level.
  App::CustomLevel() = nullptr;
}

void Use(pilot::Pilot& game, const data::Backup& backup) {
  if (!backup.IsPlausible()) return;
  if (!backup.Customlevels.empty()) EditAndRide(game, backup.Customlevels.front());
  if (backup.Replays.empty() || backup.ReplaysData.empty()) return;
  // The first replay is paired with the first record by position; a record without a value gives
  // way to the plain ride.
  Watch(game, backup.Replays.front().second, backup.ReplaysData.front().second.value_or(PlainRide()));
}

}  // namespace

// The handler covers the whole body, the play as well as the decoding, but takes only
// `FormatError`; other exceptions reach the caller.
void PlayFile(pilot::Pilot& game, std::span<const std::uint8_t> bytes) try {
  const std::string kind = nrbf::RootClassName(bytes);
  if (kind == data::CustomLevel::kStoredAs.name) return EditAndRide(game, nrbf::Decode<data::CustomLevel>(bytes));
  if (kind == data::Backup::kStoredAs.name) return Use(game, nrbf::Decode<data::Backup>(bytes));
  if (kind == data::Replay::kStoredAs.name) {
    return Watch(game, std::make_shared<data::Replay>(nrbf::Decode<data::Replay>(bytes)), PlainRide());
  }
  if (kind == data::DismountData::kStoredAs.name) {
    return Watch(game, std::make_shared<data::Replay>(), nrbf::Decode<data::DismountData>(bytes));
  }
  // Whatever has none of the names above is read as a save. The encoded result is dropped: the
  // point is that data which decodes can also be written again.
  nrbf::Encode(nrbf::Decode<data::GameData>(bytes));
} catch (const nrbf::FormatError&) {
  // Refusing it is all that is asked.
}

}  // namespace test
