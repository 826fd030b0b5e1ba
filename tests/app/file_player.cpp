#include "app/file_player.h"

#include "data/backup/backup_manager.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "framework/loading/loading.h"
#include "framework/nrbf/nrbf.h"
#include "gameplay/ride/game.h"
#include "pilot/targets.h"
#include "replay/recorder/replay_manager.h"

namespace test {
namespace {

using data::App;
namespace nrbf = framework::nrbf;

constexpr std::string_view kSplash;  ///< Which the pilot takes for the first scene, whatever its name.
constexpr std::string_view kMenu = "1_Menu";
constexpr double kPush = 0.45;  ///< Seconds for which the ride's button is held.

/// Where the data manager looks for its file, which it names once it has woken.
std::filesystem::path SaveFile() { return data::FileData::PathOf(engine::Application::Identifier()); }

bool CanBeHit(std::string_view target) {
  const std::vector<std::string> targets = pilot::TargetNames();
  return std::ranges::find(targets, target) != targets.end();
}

}  // namespace

FilePlayer::FilePlayer(Launcher launch, pilot::Options options, bool draws)
    : _launch(std::move(launch)), _options(std::move(options)), _draws(draws) {
  Relaunch();
}

template <class Record>
void FilePlayer::PlayAs(std::span<const std::uint8_t> bytes) {
  const Record record = nrbf::Decode<Record>(bytes);
  const engine::Bytes content = nrbf::Encode(record);
  if (_played.insert(std::hash<std::string>()({content.begin(), content.end()})).second) Use(record);
}

void FilePlayer::Play(std::span<const std::uint8_t> bytes) try {
  _bytes = bytes;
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

void FilePlayer::Use(const data::Backup&) {
  // The reader may take more from the file than the record that it decoded to, so the game is given the file itself.
  Relaunch();
  engine::ReplaceFile(data::BackupManager::Path(), engine::Bytes(_bytes.begin(), _bytes.end()));
  if (data::BackupManager::LoadBackup() != data::RestoreResult::Restored) return;
  UntilMenu();
  // The player backs up what was restored, and restores that again, from the main screen as ever.
  if (!data::BackupManager::SaveBackup()) throw Failure("the restored progress could not be backed up");
  if (data::BackupManager::LoadBackup() != data::RestoreResult::Restored) {
    throw Failure("the game refuses the backup that it made of a restored one");
  }
  UntilMenu();
  Show(1);
  PlayWhatIsListed();
}

void FilePlayer::Use(const data::GameData&) {
  const engine::Bytes file(_bytes.begin(), _bytes.end());
  Relaunch([&file] { engine::ReplaceFile(SaveFile(), file); }, kSplash);
  UntilMenu();
  Show(2);
  // The tunables that it holds decide when ads come between.
  for (const std::string_view target : {"playButton", "Simple Stairs"}) _game->Tap(PastAds(target));
  _game->UntilScene("2_Game");
  _game->Hold(kPush, PastAds("playButton"));
  Show(4);
  // Pausing saves, and so does quitting. Whatever the game saved, it must read when it starts again.
  _game->Background();
  _game->Restart();
  _game->Until("the data", data::DataManager::IsLoaded);
  if (!engine::FileExists(SaveFile())) throw Failure("the game set aside the save file that it wrote");
}

void FilePlayer::PlayWhatIsListed() {
  if (!App::CustomLevels().empty()) Use(*App::CustomLevels().front());
  if (App::ReplaysData().empty()) return;
  const auto [name, ride] = App::ReplaysData().front();
  if (const std::shared_ptr<data::Replay> replay = data::ReplayFiles::LoadReplay(name)) Use(*replay, ride);
}

void FilePlayer::Relaunch(const std::function<void()>& prepare, std::optional<std::string_view> scene) {
  auto home = std::make_unique<engine::TemporaryFolder>();
  pilot::Options options = _options;
  options.home = home->Path();
  if (scene) options.scene = *scene;
  // The files are laid before the first launch only: a restart is to find what the game itself left.
  options.prepare = [common = _options.prepare, once = std::make_shared<std::function<void()>>(prepare)] {
    if (common) common();
    if (*once) std::exchange(*once, {})();
  };
  _game = &_launch(std::move(options));
  _home = std::move(home);  // Only now has the run on the earlier home ended.
}

void FilePlayer::UntilPastAds(std::string_view what, const std::function<bool()>& condition) {
  constexpr std::string_view kCloseAd = "adCloseButton";
  _game->Until(what, [&] {
    if (CanBeHit(kCloseAd)) _game->Tap(kCloseAd);
    return condition();
  });
}

std::string_view FilePlayer::PastAds(std::string_view target) {
  UntilPastAds(fmt::format("the target \"{}\"", target), [target] { return CanBeHit(target); });
  return target;
}

void FilePlayer::UntilMenu() {
  UntilPastAds("the main screen", [] { return engine::Scenes::ActiveName() == kMenu; });
}

void FilePlayer::Open(std::string_view scene) {
  engine::Scenes::Load(scene);
  _game->Frames(2);
}

void FilePlayer::Show(int frames) {
  _game->Frames(frames);
  if (_draws) _game->Shot();
}

}  // namespace test
