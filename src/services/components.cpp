/*
 * Adds the component types of the services to the engine's collection, in three groups: analytics,
 * attribution, consent and in-game ads first, then rating, then the store.
 */
#include "services/components.h"

#include "services/analytics/firebase_manager.h"
#include "services/attribution/apps_flyer_helper.h"
#include "services/attribution/att_helper.h"
#include "services/consent/admob_consent_controller.h"
#include "services/in_game_ads/adverty_helper.h"
#include "services/rating/in_review.h"
#include "services/rating/popup_feedback.h"
#include "services/rating/popup_review.h"
#include "services/store/iap_button.h"
#include "services/store/iap_button_extent.h"
#include "services/store/iap_manager.h"
#include "services/store/popup_iap.h"

namespace services {

// A new component class needs its header included above and its name in one of these lists.
void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<FirebaseManager, AppsFlyerHelper, ATTHelper, AdmobConsentController, AdvertyHelper, AdvertyGO>();
  types.Add<PopupReview, PopupFeedback, InReview>();
  types.Add<IAPButton, IAPButtonExtent, IAPManager, PopupIAP>();
}

}  // namespace services
