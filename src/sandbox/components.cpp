#include "sandbox/components.h"

#include "sandbox/store/purchase_sheet.h"

namespace sandbox {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<PurchaseSheet>(); }

}  // namespace sandbox
