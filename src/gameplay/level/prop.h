#pragma once

#include "data/registry/base_shop_element.h"

namespace gameplay {

/// What the player can buy and put at a level's placeholder. One that has ground in it is painted a lighter shade of
/// the level's.
class Prop : public data::BaseShopElement {
 public:
  void Awake() override;
};

}  // namespace gameplay
