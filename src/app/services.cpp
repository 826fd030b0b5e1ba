/*
 * Builds the list of services for the game's run and enters the component types of its layers.
 * Services takes the framework's list and appends the game's entries, each a name with the
 * function that starts it; building the list starts none of them. RegisterComponents is the first
 * entry appended, so the component types are known before the game's other services start. Order
 * is the rule to keep: a service can rely at its start just on what an earlier one has set up.
 */
#include "app/services.h"

#include "ads/components.h"
#include "ads/core/ad_pause.h"
#include "ads/core/ads_state.h"
#include "ads/facade/ads_banner_area.h"
#include "ads/facade/ads_manager.h"
#include "ads/networks/ad_revenue.h"
#include "data/backup/backup_manager.h"
#include "data/coins/soft_currency_manager.h"
#include "data/components.h"
#include "data/core/reports.h"
#include "data/items/item_datas.h"
#include "data/items/live_copy.h"
#include "data/player/player_data.h"
#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/user_data_base.h"
#include "data/stages/achievement_data.h"
#include "data/vehicles/vehicle_base.h"
#include "editor/components.h"
#include "engine/scene/component_types.h"
#include "framework/services.h"
#include "frontend/components.h"
#include "frontend/main_screen/storage_notices.h"
#include "frontend/menu/main_menu.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/components.h"
#include "gameplay/ride/game.h"
#include "gameplay/selection/ride_selection.h"
#include "replay/components.h"
#include "replay/recorder/record_event.h"
#include "sandbox/components.h"
#include "sandbox/ground/event_log.h"
#include "sandbox/ground/settings.h"
#include "services/analytics/firebase_state.h"
#include "services/attribution/apps_flyer_helper.h"
#include "services/components.h"
#include "services/in_game_ads/adverty_helper.h"
#include "services/popups/popup_hooks.h"
#include "services/rating/popup_review.h"
#include "services/sdk/sdk.h"

namespace app {
namespace {

// Fetches the type table but does not start it, so the table's slot has to be running by the time
// this entry is reached. The layers all add to the same table; a layer that gains its first
// components needs a call here, or its types stay out of it.
void RegisterComponents() {
  engine::ComponentTypes& types = engine::Slot<engine::ComponentTypes>();
  data::RegisterComponents(types);
  services::RegisterComponents(types);
  ads::RegisterComponents(types);
  replay::RegisterComponents(types);
  gameplay::RegisterComponents(types);
  frontend::RegisterComponents(types);
  editor::RegisterComponents(types);
  sandbox::RegisterComponents(types);
}

}  // namespace

const engine::Services& Services() {
  // The lambda runs on the first call alone. Later calls return the same list, so the reference
  // may be kept for as long as the program's static objects live.
  static const engine::Services services = [] {
    // This is a list of its own, so the insertion below leaves whatever the framework holds
    // untouched.
    engine::Services list = framework::Services();
    // Inserting at the end keeps the framework's entries in front. Places matter within the block
    // too: "reports" starts the slot that data::Reports::Get reads, so a service that subscribes
    // to the reports as it starts has to stand below it. In the same way the coin events exist
    // from "coins" on, and the list of a restore's failures from "backup" on.
    list.insert(list.end(), {
                                {"game components", RegisterComponents},
                                {"reports", data::Reports::StartService},
                                {"player", data::PlayerData::StartService},
                                {"catalogue events", data::ItemEvents::StartService},
                                {"live catalogues", data::LiveCopies::StartService},
                                {"achievements", data::AchievementData::StartService},
                                {"vehicle upgrades", data::VehicleBase::StartService},
                                {"user totals", data::UserDataBase::StartService},
                                {"save file", data::DataManagerBase::StartService},
                                {"data", data::DataManager::StartService},
                                {"registry", data::App::StartService},
                                {"coins", data::SoftCurrencyManager::StartService},
                                {"backup", data::BackupManager::StartService},
                                {"providers", services::Providers::StartService},
                                {"firebase", services::FirebaseState::StartService},
                                {"attribution", services::AppsFlyerHelper::StartService},
                                {"popup hooks", services::PopupHooks::StartService},
                                {"rating", services::PopupReview::StartService},
                                {"in-game ads", services::AdvertyHelper::StartService},
                                {"ads", ads::AdsState::StartService},
                                {"ads stand-ins", ads::AdsManager::StartService},
                                {"ad revenue", ads::AdRevenue::StartService},
                                {"ad pause", ads::AdPause::StartService},
                                {"banner areas", ads::AdsBannerArea::StartService},
                                {"replay events", replay::StartEventSending},
                                {"ride selection", gameplay::RideSelection::StartService},
                                {"played time", gameplay::Game::StartService},
                                {"music", gameplay::MusicManager::StartService},
                                {"main menu", frontend::MainMenu::StartService},
                                {"storage notices", frontend::StartStorageNotices},
                                {"sandbox settings", sandbox::StartSettings},
                                {"sandbox events", sandbox::StartEventLog},
                            });
    return list;
  }();
  return services;
}

}  // namespace app
