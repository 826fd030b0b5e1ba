#pragma once

#include "data/items/item_data.h"
#include "engine/assets/template.h"
#include "engine/render/sprite.h"

namespace data {

// What cannot be had is logged or reported, and comes back empty.
engine::Sprite LoadItemPicture(const std::string& id);
engine::Template LoadItemTemplate(const std::string& id);

/// An item whose `id` is the resource path of a picture and of a template.
template <class Record>
class WithResources : public Record {
 public:
  const engine::Sprite& Picture() {
    if (!_picture) _picture = LoadItemPicture(this->id);
    return _picture;
  }
  engine::Template ObjectTemplate() const { return LoadItemTemplate(this->id); }

 private:
  engine::Sprite _picture;
};

using ItemBase = WithResources<ItemData>;

}  // namespace data
