#include "services/components.h"

#include "services/analytics/firebase_manager.h"
#include "services/attribution/apps_flyer_helper.h"
#include "services/attribution/att_helper.h"
#include "services/consent/admob_consent_controller.h"

namespace services {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<FirebaseManager, AppsFlyerHelper, ATTHelper, AdmobConsentController>();
}

}  // namespace services
