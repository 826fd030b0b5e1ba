#include "frontend/components.h"

namespace frontend {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace frontend
