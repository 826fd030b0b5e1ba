#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

namespace gameplay {

class ScrollElement;

/// The owner of a list, which hears of its entries' three buttons.
class IClickPerformable {
 public:
  virtual void ElementClick(ScrollElement& element) = 0;
  virtual void TryElementClick(ScrollElement& element) = 0;
  virtual void BuyElementClick(ScrollElement& element) = 0;

 protected:
  ~IClickPerformable() = default;
};

/// One entry of a list of things to choose or buy.
class ScrollElement : public engine::Component {
 public:
  /// The owner must outlive the entry. The node takes the item's name.
  void FillData(int index, IClickPerformable& ownerWindow, const engine::Sprite& image, std::string elementName,
                int price, bool isAvailable, bool isEnoughMoney, int priceAds);

  const std::string& Name() const { return _name; }
  int Price() const { return _price; }
  /// What the name label shows.
  const std::string& Text() const;
  bool IsLocked() const { return _isLocked; }
  void SetLocked(bool isLocked);
  bool EnoughMoney() const { return _enoughMoney; }
  void SetEnoughMoney(bool enoughMoney);

  void Describe(engine::Fields& fields) override;
  void Awake() override;

  int Index = 0;

 protected:
  /// The name as the player is to read it, before it is put in upper case.
  virtual std::string Caption() const;

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Button> _button;  ///< Like the rectangle, the node's own unless data says otherwise.

 private:
  void ShakeLock();

  engine::Ref<engine::Image> _boder;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Label> _text;
  engine::Ref<engine::Node> _lock;
  engine::Ref<engine::RectTransform> _lockImage;  ///< Rests at the anchored position (0, 0).
  engine::Ref<engine::Label> _buyPrice;           ///< Optional, like all below.
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Button> _buyAdsButton;
  engine::Ref<engine::Label> _buyAdsPrice;

  std::string _name;
  int _price = 0;
  bool _isLocked = true;
  bool _enoughMoney = false;
  IClickPerformable* _owner = nullptr;
};

}  // namespace gameplay
