#include "services/components.h"

namespace services {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace services
