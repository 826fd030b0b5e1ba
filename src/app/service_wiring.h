#pragma once

namespace app {

/// Chooses who stands behind the interfaces of services/sdk, and connects the services with the rest of the game.
void ConnectServices();

}  // namespace app
