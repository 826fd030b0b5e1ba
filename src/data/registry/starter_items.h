#pragma once

namespace data {

/// Gives a new player the items that the asset "Settings/StarterItems" lists. An item whose bought flag has ever been
/// stored is left as it is, so this changes nothing after the first launch.
void GrantStarterItems();

}  // namespace data
