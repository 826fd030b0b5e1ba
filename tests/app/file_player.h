#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>

#include "pilot/pilot.h"

namespace test {

/// Reads bytes as whichever of the game's files they claim to be and, if they pass, puts them to their use: a level is
/// opened in the editor and ridden, a replay or ride record is played, and so is what a backup holds.
class FilePlayer {
 public:
  /// The test assets must be in reach.
  explicit FilePlayer(pilot::Pilot& game) : _game(game) {}

  void Play(std::span<const std::uint8_t> bytes);

 private:
  template <class Record>
  void PlayAs(std::span<const std::uint8_t> bytes);

  pilot::Pilot& _game;
  /// Hashes of the records so far. Most of a file is names that the reader ignores, so most mutations mean the same.
  std::unordered_set<size_t> _played;
};

}  // namespace test
