#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace data {

/// What the shop knows of a level, a vehicle, a character or a prop. Whether it is owned is `PlayerData`'s to say.
class ShopListing {
 public:
  /// In coins; below 1 is free.
  int price() const { return _price; }
  void SetPrice(int price) { _price = price; }
  /// How many rewarded videos can stand in for the price; 0 if none are offered.
  int ads() const { return _ads; }
  void SetAds(int ads) { _ads = ads; }

  int index = 0;  ///< The place in its catalogue.

 protected:
  /// The icon "LevelIcons/" + `name`, loaded on first use. A missing one is none, and is looked for again.
  const engine::Sprite& Icon(std::string_view name) const;

  int _price = 1000;
  int _ads = 1;

 private:
  mutable engine::Sprite _sprite;
};

/// A catalogue's entry. It stands for the template, which is built only when the item is used.
struct CatalogueItem : ShopListing {
  const engine::Sprite& sprite() const { return Icon(name); }

  std::string name;
};

}  // namespace data
