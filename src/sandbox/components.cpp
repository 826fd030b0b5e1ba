/*
 * Makes the sandbox's two components known to the engine by type.
 */
#include "sandbox/components.h"

#include "sandbox/ads/test_ad.h"
#include "sandbox/store/purchase_sheet.h"

namespace sandbox {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<TestAd, PurchaseSheet>(); }

}  // namespace sandbox
