#include "replay/components.h"

namespace replay {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace replay
