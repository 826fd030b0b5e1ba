#include "ads/components.h"

namespace ads {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace ads
