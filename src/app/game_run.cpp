/*
 * Builds the game in two steps. The constructor connects loading, data, services and ads through
 * hooks while no scene is loaded, and Launch then creates the managers and loads the first scene.
 * Whatever a scene needs must therefore be connected in the constructor or early in Launch.
 */
#include "app/game_run.h"

#include "app/ads_wiring.h"
#include "app/service_wiring.h"
#include "app/services.h"
#include "app/version.h"
#include "data/backup/backup_manager.h"
#include "data/registry/app.h"
#include "data/registry/rescan.h"
#include "data/registry/starter_items.h"
#include "data/save/data_manager.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/debug/version_info.h"
#include "framework/loading/loading.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/audio/sound_switch.h"
#include "gameplay/level/level_paint.h"

namespace app {
namespace {

// The base class is built before the constructor's body runs, so the id has to be in the options
// passed to it.
engine::RunOptions WithIdentity(engine::RunOptions options) {
  options.applicationId = kApplicationId;
  return options;
}

void ConnectLoading() {
  framework::Loading::GetHooks().setMusicVolume.Subscribe(nullptr, [](float volume, float seconds) {
    // Loading can ask for a volume before the music manager exists, and such a request is dropped.
    if (gameplay::MusicManager::IsInited()) gameplay::MusicManager::SetMusicVolume(volume, seconds);
  });
  framework::Loading::GetHooks().rescan.Subscribe(nullptr, data::RescanStoredFiles);
}

void ConnectData() {
  if (engine::Folders::IsOpen()) engine::RemoveDraft(data::BackupManager::Path());
  data::App::OnPaintLevel().Subscribe(nullptr, gameplay::PaintLevel);
  // The build number comes from the saved data, so it is set only once that has been loaded.
  data::DataManager::OnLoaded().Subscribe(
      nullptr, [] { framework::VersionInfo::SetBuildNumber(data::DataManager::BundleVersion()); });
  data::GrantStarterItems();
}

}  // namespace

GameRun::GameRun(engine::RunOptions options) : Runtime(WithIdentity(std::move(options)), Services()) {
  framework::VersionInfo::SetApplicationVersion(std::string(Version()));
  ConnectLoading();
  ConnectData();
  ConnectServices();
  ConnectAds();
}

void GameRun::Launch(std::string_view scene) {
  // The switches come before the managers and the scene, so that both wake with the settings in
  // place.
  HeedTheAdsSwitch();
  gameplay::ApplySoundSwitch();
  engine::Scenes::KeepAcrossLoads(engine::Template::Load("Managers").Instantiate());
  engine::Scenes::Load(scene);
}

}  // namespace app
