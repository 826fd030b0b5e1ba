#include "frontend/start/first_scene.h"

#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/loading/loading.h"
#include "gameplay/audio/music_manager.h"
#include "services/attribution/att_helper.h"

namespace frontend {
namespace {

using data::App;
using data::DataManager;

constexpr int kLevelsPerTrial = 3;  ///< One level in so many can be tried for a video.

void PriceLevels(data::GameConfig& config) {
  for (int i = 0; data::CatalogueItem & level : App::Levels()) {
    level.SetPrice(config.GetPriceLevel(i));
    level.SetAds(i % kLevelsPerTrial == 0 ? config.GetAdsLevel(i) : 0);
    ++i;
  }
}

/// Makes the first-launch level the current one, if it is due and exists.
bool ChooseFirstLevel(const data::GameConfig& config, int session) {
  const auto level = std::ranges::find(App::Levels(), config.FTUE_Level, &data::CatalogueItem::name);
  if (!config.FTUE_Play || session > 1 || level == App::Levels().end()) return false;
  App::SetCurrentLevelName(level->name);
  App::CustomLevel() = nullptr;
  return true;
}

}  // namespace

void FirstScene::Describe(engine::Fields& fields) {
  fields.Add("logo", _logo);
  fields.Add("logoShowTime", _logoShowTime);
}

void FirstScene::Awake() { _logo->SetAlpha(0); }

engine::Routine FirstScene::Run() {
  co_await services::ATTHelper::DOCheckATT();
  App::Init();
  gameplay::MusicManager::Init();
  gameplay::MusicManager::StopMusic(/*pause=*/false);
  co_await DataManager::DOLoad();

  engine::TweenAlpha(*_logo, 1, _logoShowTime).Unscaled();
  co_await engine::EndOfFrame();

  data::GameConfig defaults;
  data::GameConfig& config = DataManager::GameConfig() ? *DataManager::GameConfig() : defaults;
  const int session = DataManager::UserData() ? DataManager::UserData()->Session() : data::UserData().Session();
  PriceLevels(config);
  const bool ridesAtOnce = ChooseFirstLevel(config, session);

  // A load would be dropped while the overlay of the one that led here is still up.
  while (framework::Loading::IsVisible()) co_await engine::NextFrame();
  framework::Loading::Load(ridesAtOnce ? "2_Game" : "1_Menu");
}

}  // namespace frontend
