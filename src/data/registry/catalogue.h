#pragma once

#include <string_view>
#include <vector>

#include "data/registry/shop_listing.h"

namespace data {

/// The templates directly in a resource folder that have a `BaseShopElement` on top, cheapest first and by name among
/// equals. A missing folder is empty, and a template that cannot be read is logged and left out.
std::vector<CatalogueItem> LoadCatalogue(std::string_view folder);

}  // namespace data
