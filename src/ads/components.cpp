/*
 * Hands the ad layer's component classes to the engine's type list: first the facade and the
 * network helpers, then the AdMob formats, the on-screen pieces and the splash. The classes are
 * passed as template arguments, so each one named below has its header included here.
 */
#include "ads/components.h"

#include "ads/facade/ads_banner_area.h"
#include "ads/facade/ads_banner_obj.h"
#include "ads/facade/ads_manager.h"
#include "ads/networks/admob/admob_app_open.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/networks/admob/admob_interstitial.h"
#include "ads/networks/admob/admob_mrec_inter.h"
#include "ads/networks/admob/admob_native_ui.h"
#include "ads/networks/iron_helper.h"
#include "ads/networks/max/max_helper.h"
#include "ads/notices/ads_toast.h"
#include "ads/splash/ads_splash.h"
#include "ads/ui/ads_manager_mrec_helper.h"
#include "ads/ui/ads_manager_ui.h"

namespace ads {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<AdsManager, IronHelper, MaxHelper, AdmobHelper>();
  types.Add<AdmobInterstitial, AdmobMrec, AdmobMrecInter, AdmobAppOpen, AdmobNativeUI>();
  types.Add<AdsToast, AdsBannerArea, AdsBannerObj, AdsManagerMrecHelper, AdsManagerUI>();
  types.Add<AdsSplash>();
}

}  // namespace ads
