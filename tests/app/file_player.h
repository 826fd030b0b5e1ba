#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <unordered_set>

#include "data/backup/backup.h"
#include "data/save/game_data.h"
#include "engine/storage/temporary_folder.h"
#include "pilot/pilot.h"

namespace test {

/// Reads bytes as whichever of the game's files they claim to be and, if they pass, puts them to their use as the game
/// itself would: a level is opened in the editor and ridden, a replay or ride record is played, a backup is restored
/// and what it brought back is played, and a save file is loaded by a new run, which is played and saves it again.
///
/// A file that has to be found on disk gets a new home, so that no input leaves anything behind for the next.
class FilePlayer {
 public:
  /// Replaces the game that runs, and gives it. The first launch is made at once, on a home of the player's own.
  using Launcher = std::function<pilot::Pilot&(pilot::Options)>;

  /// The game ended up other than it should have, without any exception of its own.
  class Failure : public std::logic_error {
   public:
    using std::logic_error::logic_error;
  };

  /// The test assets must be in reach of what `options` launches.
  FilePlayer(Launcher launch, pilot::Options options, bool draws);

  /// Throws `Failure`, or `pilot::Failure` if the game got stuck.
  void Play(std::span<const std::uint8_t> bytes);
  pilot::Pilot& Game() { return *_game; }

 private:
  template <class Record>
  void PlayAs(std::span<const std::uint8_t> bytes);
  void Use(data::CustomLevel level);
  void Use(const data::Replay& replay, const data::DismountData& ride = PlainRide());
  void Use(const data::DismountData& ride) { Use(data::Replay(), ride); }
  void Use(const data::Backup& backup);
  void Use(const data::GameData& saved);
  /// Plays the first custom level and the first replay that the game lists.
  void PlayWhatIsListed();
  /// On a new home, in which `prepare` can lay files before the game starts. The scene is the options' by default.
  void Relaunch(const std::function<void()>& prepare = {}, std::optional<std::string_view> scene = {});
  /// Waits, closing whatever ad comes first. `what` completes "gave up waiting for".
  void UntilPastAds(std::string_view what, const std::function<bool()>& condition);
  /// Gives the target once it is there.
  std::string_view PastAds(std::string_view target);
  void UntilMenu();
  void Open(std::string_view scene);
  void Show(int frames);
  static data::DismountData PlainRide() { return {"Simple", "Simple Stairs", 0, "Shop Cart", std::nullopt, 0}; }

  Launcher _launch;
  pilot::Options _options;
  bool _draws;  ///< Whether each scene is drawn too, which is slow.
  std::unique_ptr<engine::TemporaryFolder> _home;
  pilot::Pilot* _game = nullptr;
  std::span<const std::uint8_t> _bytes;  ///< Of the file being played.
  /// Hashes of the records so far. Most of a file is names that the reader ignores, so most mutations mean the same.
  std::unordered_set<size_t> _played;
};

}  // namespace test
