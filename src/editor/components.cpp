#include "editor/components.h"

namespace editor {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<>(); }

}  // namespace editor
