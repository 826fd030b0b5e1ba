/*
 * Looks an icon up by name; after a hit, `name` no longer matters.
 */
#include "data/registry/shop_listing.h"

namespace data {

const engine::Sprite& ShopListing::Icon(std::string_view name) const {
  if (!_sprite) _sprite = engine::Sprite::Find("LevelIcons/" + std::string(name));
  return _sprite;
}

}  // namespace data
