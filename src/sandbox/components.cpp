#include "sandbox/components.h"

namespace sandbox {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace sandbox
