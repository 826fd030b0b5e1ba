#pragma once

#include <gmock/gmock.h>

#include "app/game_run.h"
#include "data/registry/base_shop_element.h"
#include "engine/assets/resources.h"
#include "engine/storage/folders.h"
#include "engine/storage/temporary_folder.h"
#include "support/scene_test.h"
#include "support/stored_files.h"

namespace test {

class Wares : public data::BaseShopElement {};

/// A run of the game with a home folder of its own, and a folder for assets beside the game's.
class HomeTest : public RunTest<app::GameRun> {
 protected:
  HomeTest() { Launch(); }

  void Launch(std::string language = "en") {
    engine::RunOptions options = TestOptions();
    options.home = home.Path();
    options.language = std::move(language);
    Restart(options);
    Register<Wares>();
    engine::Resources::AddRoot(assets.Path());
  }
  void AddAsset(const std::string& file, std::string_view content) const {
    engine::ReplaceFile(assets.Path() / file, BytesOf(content));
  }
  /// Seen by the registry unless that has been built already.
  void AddWares(const std::string& path, int price) const {
    AddAsset(path + ".json", fmt::format(R"({{"Wares": {{"price": {}}}}})", price));
  }
  static std::filesystem::path DataFile(std::string_view name) { return engine::Folders::Data() / name; }

  engine::TemporaryFolder home;
  engine::TemporaryFolder assets;
};

}  // namespace test
