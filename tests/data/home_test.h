#pragma once

#include <gmock/gmock.h>

#include "app/game_run.h"
#include "engine/assets/resources.h"
#include "engine/storage/folders.h"
#include "engine/storage/temporary_folder.h"
#include "support/scene_test.h"
#include "support/stored_files.h"

namespace test {

/// A run of the game with a home folder of its own, and a folder for assets beside the game's.
class HomeTest : public RunTest<app::GameRun> {
 protected:
  HomeTest() { Launch(); }

  void Launch(std::string language = "en") {
    engine::RunOptions options = TestOptions();
    options.home = home.Path();
    options.language = std::move(language);
    options.assets = assets.Path();
    Restart(options);
  }
  void AddAsset(const std::string& file, std::string_view content) const {
    engine::ReplaceFile(assets.Path() / file, BytesOf(content));
  }
  /// Seen by the registry from the next launch on.
  void AddWares(const std::string& path, int price) const {
    AddAsset(path + ".json", fmt::format(R"({{"Prop": {{"price": {}}}}})", price));
  }
  static std::filesystem::path DataFile(std::string_view name) { return engine::Folders::Data() / name; }

  engine::TemporaryFolder home;
  engine::TemporaryFolder assets;
};

}  // namespace test
