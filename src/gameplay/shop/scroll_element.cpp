/*
 * Shows one item of a list and passes presses on its buttons to the owner of that list. FillData
 * sets the whole look and may be called again to reuse the entry for another item. Two flags,
 * locked and enough money, decide the fade of the icon, the border and the lock, and the setters
 * repaint what depends on them. The presses are wired up in Awake but read the owner only when
 * they happen, so the entry must be filled before it can be pressed.
 */
#include "gameplay/shop/scroll_element.h"

#include "data/save/data_manager.h"
#include "engine/animation/shake.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/localisation/sl.h"

namespace gameplay {
namespace {

constexpr engine::Color kFadedIcon{1, 1, 1, 64 / 255.f};
constexpr engine::Color kDullBorder{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Shake kLockShake{.seconds = 0.25f, .strength = 2, .vibrations = 10, .randomness = 90};

bool CanTryByAds() {
  const data::GameConfig* config = data::DataManager::GameConfig();
  return config && config->levelTryByAds;
}

}  // namespace

void ScrollElement::Describe(engine::Fields& fields) {
  fields.Add("rectTransform", _rectTransform);
  fields.Add("boder", _boder);
  fields.Add("image", _image);
  fields.Add("text", _text);
  fields.Add("lock", _lock);
  fields.Add("lockImage", _lockImage);
  fields.Add("buyPrice", _buyPrice);
  fields.Add("button", _button);
  fields.Add("buyButton", _buyButton);
  fields.Add("buyAdsButton", _buyAdsButton);
  fields.Add("buyAdsPrice", _buyAdsPrice);
}

void ScrollElement::Awake() {
  if (!_rectTransform) _rectTransform = &engine::RectTransform::Of(GetNode());
  if (!_button) _button = &RequireComponent<engine::Button>();
  _button->onClick.Subscribe(this, [this] { _owner->ElementClick(*this); });
  if (_buyAdsButton) _buyAdsButton->onClick.Subscribe(this, [this] { _owner->TryElementClick(*this); });
  if (_buyButton) _buyButton->onClick.Subscribe(this, [this] { _owner->BuyElementClick(*this); });
}

void ScrollElement::FillData(int index, IClickPerformable& ownerWindow, const engine::Sprite& image,
                             std::string elementName, int price, bool isAvailable, bool isEnoughMoney, int priceAds) {
  // The money flag goes in before the lock flag, because SetLocked reads it for the border and the
  // shake. SetLocked also repaints the icon, which SetEnoughMoney has just coloured by the
  // previous item's lock.
  _price = price;
  Index = index;
  _owner = &ownerWindow;
  _name = std::move(elementName);
  GetNode().SetName(_name);
  SetEnoughMoney(isEnoughMoney);
  SetLocked(!isAvailable);

  _image->SetSprite(image);
  _image->GetNode().SetActive(bool(image));
  _text->SetText(engine::ToUpper(Caption()));
  if (_buyPrice) _buyPrice->SetText(std::to_string(price));
  if (_buyAdsButton) {
    // The trial is offered only for a locked item that the player can't afford, with an ad price
    // above 0 and the config allowing it; a list that passes 0 never shows this button.
    const bool canTry = _buyAdsPrice && _isLocked && !_enoughMoney && priceAds > 0 && CanTryByAds();
    _buyAdsButton->GetNode().SetActive(canTry);
    if (canTry) _buyAdsPrice->SetText(framework::Sl::GetValue("Try NOW"));
  }
}

std::string ScrollElement::Caption() const { return framework::Sl::GetValue(_name); }

const std::string& ScrollElement::Text() const { return _text->Text(); }

// Repaints the icon alone; the border and the shaking lock follow at the next SetLocked.
void ScrollElement::SetEnoughMoney(bool enoughMoney) {
  _enoughMoney = enoughMoney;
  // What the player owns is never faded, however few coins are left.
  _image->SetColor(_enoughMoney || !_isLocked ? engine::kWhite : kFadedIcon);
}

void ScrollElement::SetLocked(bool isLocked) {
  _isLocked = isLocked;
  SetEnoughMoney(_enoughMoney);
  _lock->SetActive(isLocked);
  if (_buyButton) _buyButton->GetNode().SetActive(isLocked);
  _boder->SetColor(!isLocked || _enoughMoney ? engine::kWhite : kDullBorder);

  // The shake loops forever and writes the position, so it has to be stopped before the lock is
  // put back at rest. Otherwise a refill would leave it shaking on an item that is now owned or
  // too dear.
  engine::Tweens::Kill(_lockImage);
  _lockImage->SetAnchoredPosition({0, 0});
  _lockImage->GetNode().SetLocalAngle(0);
  _lockImage->GetNode().SetLocalScale(1);
  if (isLocked && _enoughMoney) ShakeLock();
}

void ScrollElement::ShakeLock() {
  engine::TweenShake(_lockImage, kLockShake,
                     [icon = _lockImage](glm::vec2 offset) { icon->SetAnchoredPosition(offset); })
      .Looped(engine::Tween::kForever)
      .Unscaled();
}

}  // namespace gameplay
