#include "gameplay/components.h"

namespace gameplay {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace gameplay
