#include "framework/components.h"

namespace framework {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace framework
