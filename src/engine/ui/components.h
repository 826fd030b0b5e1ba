/*
 * Declares the call that adds the UI's components to a ComponentTypes.
 */
#pragma once

namespace engine {

class ComponentTypes;

void RegisterWidgets(ComponentTypes& types);

}  // namespace engine
