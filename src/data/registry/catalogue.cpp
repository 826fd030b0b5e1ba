/*
 * Makes shop entries from templates: each file is loaded, its top built and its listing copied,
 * and the whole is then sorted and numbered.
 */
#include "data/registry/catalogue.h"

#include <algorithm>

#include "data/registry/base_shop_element.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"

namespace data {

std::vector<CatalogueItem> LoadCatalogue(std::string_view folder) {
  std::vector<CatalogueItem> items;
  for (const std::string& path : engine::Resources::List(folder, {".json"})) {
    engine::Guarded(path, [&] {
      const engine::Template asset = engine::Template::Load(path);
      const auto top = asset.BuildTop({"price", "ads"});
      if (const auto* element = top->GetComponent<BaseShopElement>()) items.push_back({*element, asset.Name()});
    });
  }
  // The sort is stable, so equal prices keep their listed order. Numbering comes after it, to make
  // `index` the final position.
  std::ranges::stable_sort(items, {}, &CatalogueItem::price);
  for (int index = 0; CatalogueItem & item : items) item.index = index++;
  return items;
}

}  // namespace data
