/*
 * Finds an item's picture or template by its id through one shared loader, which turns both a miss
 * and an exception into an empty asset.
 */
#include "data/items/item_base.h"

#include "data/core/reports.h"
#include "engine/core/log.h"

namespace data {
namespace {

template <class Asset>
Asset LoadOrReport(const std::string& id, Asset (*find)(std::string_view)) {
  try {
    Asset asset = find(id);
    if (!asset) engine::LogError("!!! Make sure {} in Resources folder", id);
    return asset;
  } catch (const std::exception& error) {
    Reports::Get().crash.Raise(error);
    return {};
  }
}

// Tests for the path first, so that a missing template comes back empty and `LoadOrReport` logs
// it.
engine::Template FindTemplate(std::string_view path) {
  return engine::Template::Exists(path) ? engine::Template::Load(path) : engine::Template();
}

}  // namespace

engine::Sprite LoadItemPicture(const std::string& id) { return LoadOrReport(id, engine::Sprite::Find); }
engine::Template LoadItemTemplate(const std::string& id) { return LoadOrReport(id, FindTemplate); }

}  // namespace data
