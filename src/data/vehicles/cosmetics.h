#pragma once

#include "data/items/item_base.h"
#include "data/items/item_datas.h"
#include "framework/materials/material.h"

// The catalogues of what dresses a rider or a vehicle.
namespace data {

struct CharacterData : ItemData {};

struct CharacterDatas : ItemDatas<CharacterData> {
  CharacterDatas Clone() const { return *this; }
};

struct HatData : ItemData {
  void Describe(engine::Fields& fields);

  engine::Sprite picture;
  engine::Color pictureColor;
  engine::Template objectTemplate;
};

struct HatDatas : ItemDatas<HatData> {
  /// Unlike other catalogues' clones, it shares the items with this one.
  HatDatas Clone() const;
};

struct OutfitData : ItemBase {};
struct OutfitDatas : ItemDatas<OutfitData> {};

struct GlassBase : ItemBase {
  void Describe(engine::Fields& fields);

  framework::Material material;
};

struct GlassDatas : ItemDatas<GlassBase> {
  GlassDatas Clone() const { return *this; }
  /// Names each glass after its material.
  void UpdateByMaterial();
  void ResetData() override;
};

struct PaintBase : ItemBase {
  void Describe(engine::Fields& fields);

  engine::Color color;
  framework::Material material;
};

struct PaintDatas : ItemDatas<PaintBase> {
  PaintDatas Clone() const { return *this; }
  /// Names each paint after its picture.
  void UpdateByMaterial();
  void ResetData() override;
  /// Prices the paints by their places in the list.
  void ForceData();
  void Describe(engine::Fields& fields);

  int priceBase = 100;
};

struct WheelBase : ItemBase {};

struct WheelDatas : ItemDatas<WheelBase> {
  WheelDatas Clone() const { return *this; }
  /// An id is its template's path, so there is nothing to update.
  void UpdateIdByTemplate() {}
  /// Prices the wheels by their places in the list.
  void ForceData();
  void Describe(engine::Fields& fields);

  int priceBase = 250;
};

/// How the item at `index` of `count` is paid for: the last 15 % by level, else every third by ads, the rest by coins.
CurrencyType GeneratedCurrency(int index, int count);

}  // namespace data
