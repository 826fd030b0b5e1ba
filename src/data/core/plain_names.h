#pragma once

#include <string_view>

#include "engine/scene/fields.h"

namespace data {

/// Lets a record's list of stored members serve as its `Describe` too: "_rewardByAd" in the save file is "rewardByAd"
/// in an asset.
struct PlainNames {
  template <class T>
  void Add(std::string_view storedName, T& member) {
    fields.Add(storedName.substr(storedName.starts_with('_') ? 1 : 0), member);
  }

  engine::Fields& fields;
};

}  // namespace data
