/*
 * Fills in the catalogues of cosmetics: names from materials or pictures, currencies and prices
 * from list positions, and a reset that leaves nothing selected. Prices follow from order alone,
 * so reordering a list and running ForceData again reprices its items.
 */
#include "data/vehicles/cosmetics.h"

namespace data {
namespace {

constexpr int kSingleAdItems = 2;

// With 10 items and a base of 100, the prices run 1, 100, 200, 1, 400, 600, 2, 800, 1000 and 1200:
// ads at places 0, 3 and 6, the last by level, the rest in coins.
template <class T>
void GeneratePrices(std::vector<T>& items, int priceBase) {
  int softItems = 0;
  int adItems = 0;
  for (int index = 0; T & item : items) {
    item.currencyType = GeneratedCurrency(index++, int(items.size()));
    if (item.currencyType == CurrencyType::Ad) {
      item.price = adItems++ < kSingleAdItems ? 1 : 2;
    } else {
      item.price = priceBase * std::max(1, 2 * softItems);
      // Items paid by level do not move the counter, so they all share one price.
      if (item.currencyType == CurrencyType::Soft) ++softItems;
    }
    engine::Log("{} price: {} - {}", item.Name(), item.price, engine::EnumName(item.currencyType));
  }
}

template <class T>
void ResetAndUnselect(ItemDatas<T>& catalogue) {
  // The qualified call bypasses the override, which calls this function and would otherwise
  // recurse without end.
  catalogue.ItemDatas<T>::ResetData();
  catalogue.UpdateIndex();
  for (T& item : catalogue.List()) item.isSelected = false;
}

}  // namespace

CurrencyType GeneratedCurrency(int index, int count) {
  // Whole numbers avoid rounding: of 10 items, index 9 gives 900 >= 850, index 8 only 800. Lists
  // of fewer than seven have no such item. This test comes first, so it wins over the ad places.
  if (100 * index >= 85 * count) return CurrencyType::Level;
  return index % 3 == 0 ? CurrencyType::Ad : CurrencyType::Soft;
}

void HatData::Describe(engine::Fields& fields) {
  ItemData::Describe(fields);
  fields.Add("picture", picture);
  fields.Add("pictureColor", pictureColor);
  fields.Add("template", objectTemplate);
}

HatDatas HatDatas::Clone() const {
  HatDatas clone;
  clone.ShareListOf(*this);
  return clone;
}

void GlassBase::Describe(engine::Fields& fields) {
  ItemData::Describe(fields);
  fields.Add("material", material);
}

void GlassDatas::UpdateByMaterial() {
  for (GlassBase& glass : List()) {
    // A glass without a material keeps its name.
    if (glass.material) glass.name = glass.material.Name();
  }
}

void GlassDatas::ResetData() { ResetAndUnselect(*this); }

void PaintBase::Describe(engine::Fields& fields) {
  ItemData::Describe(fields);
  fields.Add("color", color);
  fields.Add("material", material);
}

void PaintDatas::UpdateByMaterial() {
  for (PaintBase& paint : List()) {
    if (const engine::Sprite& picture = paint.Picture()) paint.name = picture.Name();
  }
}

void PaintDatas::ResetData() { ResetAndUnselect(*this); }
void PaintDatas::ForceData() { GeneratePrices(List(), priceBase); }

void PaintDatas::Describe(engine::Fields& fields) {
  ItemDatas::Describe(fields);
  fields.Add("priceBase", priceBase);
}

void WheelDatas::ForceData() { GeneratePrices(List(), priceBase); }

void WheelDatas::Describe(engine::Fields& fields) {
  ItemDatas::Describe(fields);
  fields.Add("priceBase", priceBase);
}

}  // namespace data
