#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>

#include "data/backup/backup.h"
#include "data/save/game_data.h"
#include "pilot/pilot.h"

namespace test {

/// Reads bytes as whichever of the game's files they claim to be and, if they pass, puts them to their use: a level is
/// opened in the editor and ridden, a replay or ride record is played, and so is what a backup holds.
class FilePlayer {
 public:
  /// The test assets must be in reach.
  FilePlayer(pilot::Pilot& game, bool draws) : _game(game), _draws(draws) {}

  void Play(std::span<const std::uint8_t> bytes);

 private:
  template <class Record>
  void PlayAs(std::span<const std::uint8_t> bytes);
  void Use(data::CustomLevel level);
  void Use(const data::Replay& replay, const data::DismountData& ride = PlainRide());
  void Use(const data::DismountData& ride) { Use(data::Replay(), ride); }
  void Use(const data::Backup& backup);
  void Use(const data::GameData&) {}
  void Open(std::string_view scene);
  void Show(int frames);
  static data::DismountData PlainRide() { return {"Simple", "Simple Stairs", 0, "Shop Cart", std::nullopt, 0}; }

  pilot::Pilot& _game;
  bool _draws;  ///< Whether each scene is drawn too, which is slow.
  /// Hashes of the records so far. Most of a file is names that the reader ignores, so most mutations mean the same.
  std::unordered_set<size_t> _played;
};

}  // namespace test
