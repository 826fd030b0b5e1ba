/*
 * Fills a fixed pool of entries from one of three catalogues and raises an event with the current
 * type when an entry is pressed. The pool is built once and then reused: each fill switches on as
 * many entries as the catalogue needs and switches off the rest. Showing the window fills it,
 * remembers the type for later updates, and asks for an interstitial.
 */
#include "gameplay/shop/window.h"

#include "data/registry/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/localisation/sl.h"
#include "framework/panels/ui_anim.h"
#include "gameplay/shop/ad_offers.h"

namespace gameplay {
namespace {

using data::App;

constexpr int kPoolSize = 20;

struct Catalogue {
  WindowType type;
  const char* titleKey;
  const std::vector<std::string>& (*names)();
  const std::vector<int>& (*prices)();
  const char* iconFolder;
};

// The lists are held as functions and not as their contents, so each fill asks for them anew.
constexpr Catalogue kCatalogues[] = {
    {WindowType::Props, "PROPS SELECT", App::PropNames, App::PropPrices, "PropIcons/"},
    {WindowType::Vehicles, "VEHICLE SELECT", App::VehicleNames, App::VehiclePrices, "VehicleIcons/"},
    {WindowType::Doll, "CHARACTER SELECT", App::DollNames, App::DollPrices, "DollIcons/"},
};

}  // namespace

void Window::Describe(engine::Fields& fields) {
  fields.Add("anim", _anim);
  fields.Add("scrollElementTemplate", _scrollElementTemplate);
  fields.Add("headerPanel", _headerPanel);
  fields.Add("title", _title);
  fields.Add("closeButton", _closeButton);
  fields.Add("scrollRect", _scrollRect);
  fields.Add("content", _content);
}

void Window::Awake() {
  if (!_anim) _anim = &RequireComponent<framework::UIAnim>();
  Init(kPoolSize);
}

void Window::Init(int maxElementsCount) {
  // A filled pool means that this has run before; a second run would subscribe the close button
  // twice. As Awake already builds 20 entries, a later call with another count changes nothing.
  if (!_elements.empty()) return;
  _closeButton->onClick.Subscribe(this, &Window::Hide);
  for (int i = 0; i < maxElementsCount; ++i) {
    _elements.emplace_back(&_scrollElementTemplate.Instantiate<ScrollElement>(_content));
    _elements.back()->GetNode().SetActive(false);
  }
}

void Window::Show(WindowType type, glm::vec2) {
  _anim->Show([this, type] {
    Fill(type);
    // The list goes back to its start only when the type changes, so reopening the same catalogue
    // keeps the player's place.
    if (std::exchange(_type, type) != type) _scrollRect->SetFraction(0);
    OfferInterstitial(GetNode().Name(), engine::EnumName(type), /*force=*/false, kInterstitialReward);
  });
}

void Window::Hide() { _anim->Hide(); }

void Window::UpdateItems() {
  if (!_elements.empty()) Fill(_type);
}

bool Window::IsVisible() const { return _anim && _anim->Status() == framework::UIAnimStatus::IsShow; }

void Window::Fill(WindowType type) {
  // A type without a catalogue leaves title and entries as they were.
  const Catalogue* catalogue = std::ranges::find(kCatalogues, type, &Catalogue::type);
  if (catalogue == std::end(kCatalogues)) return;

  _title->SetText(framework::Sl::GetValue(catalogue->titleKey));
  for (size_t i = 0; i < _elements.size(); ++i) {
    // With 7 names, entries 0 to 6 are filled and 7 to 19 switched off; with 25, the last 5 are
    // not shown. Prices are matched to names by index, so that list must be at least as long as
    // the part shown.
    const bool isUsed = i < catalogue->names().size();
    _elements[i]->GetNode().SetActive(isUsed);
    if (!isUsed) continue;
    const std::string& name = catalogue->names()[i];
    const int price = catalogue->prices()[i];
    _elements[i]->FillData(int(i), *this, engine::Sprite::Find(catalogue->iconFolder + name), name, price,
                           data::PlayerData::GetItemBuyStatus(name), App::UserData().Coins.Value() >= price,
                           /*priceAds=*/0);
  }
}

}  // namespace gameplay
