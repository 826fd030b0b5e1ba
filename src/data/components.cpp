#include "data/components.h"

namespace data {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace data
