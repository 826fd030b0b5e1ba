#pragma once

#include "data/registry/shop_listing.h"
#include "engine/scene/component.h"

namespace data {

/// The base of the top component of whatever can be bought: a level, a vehicle, a character, a prop.
class BaseShopElement : public engine::Component, public ShopListing {
 public:
  /// A subclass's `Describe` calls this one first.
  void Describe(engine::Fields& fields) override {
    fields.Add("price", _price);
    fields.Add("ads", _ads);
  }

  const engine::Sprite& sprite() const { return Icon(GetNode().BaseName()); }

 protected:
  BaseShopElement() = default;
};

}  // namespace data
