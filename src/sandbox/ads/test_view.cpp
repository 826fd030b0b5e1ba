/*
 * Keeps a banner or rectangle card in step with its view. Load and SetVisible each change one
 * condition and then call Refresh, which makes the card once both hold, and afterwards only shows,
 * hides and places it. Sizes and positions are kept in points and turned into canvas units at the
 * end.
 */
#include "sandbox/ads/test_view.h"

#include "engine/assets/template.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sandbox/ads/ad_server.h"
#include "sandbox/ads/test_ad.h"
#include "sandbox/ground/answer.h"

namespace sandbox {
namespace {

using ads::AdType;
using ads::BannerPos;

// Points.
constexpr glm::vec2 kDeviceSize{1280, 720};
constexpr glm::vec2 kMrecSize{300, 250};
constexpr float kBannerHeight = 50;

constexpr float kCanvasUnitsPerPoint = 1.5f;

glm::vec2 ScreenInPoints() { return glm::vec2(engine::Screen::Size()) / DeviceScale(); }

// Anchors count upwards, so 1 is the top edge. Any position other than the top or bottom centre
// ends up in the middle.
glm::vec2 AnchorOf(BannerPos position) {
  if (position == BannerPos::TopCenter) return {0.5f, 1};
  return {0.5f, position == BannerPos::BottomCenter ? 0 : 0.5f};
}

}  // namespace

float DeviceScale() {
  const glm::vec2 scale = glm::vec2(engine::Screen::Size()) / kDeviceSize;
  // The smaller ratio lets the whole device fit: 2560 by 1080 gives min(2, 1.5) = 1.5, a screen of
  // about 1707 by 720 points.
  return std::min(scale.x, scale.y);
}

TestView::TestView(ads::AdMediation network, AdType format, std::string unitId, BannerPos position)
    : _network(network), _format(format), _unitId(std::move(unitId)), _anchor(AnchorOf(position)) {}

TestView::~TestView() {
  // The card is a node of its own that outlasts scene loads, so it would stay on the screen
  // without this.
  if (_card) _card->Destroy();
}

void TestView::Load() {
  RequestAd(_network, _format, _unitId, engine::WhileAlive(this, [this](const std::string& error) {
              if (!error.empty()) return loadFailed.Raise(error);
              _isLoaded = true;
              // Handlers of the event may destroy the view, and Refresh must not run on it then.
              const engine::Ref<TestView> self = this;
              loaded.Raise();
              if (self) Refresh();
            }));
}

void TestView::SetVisible(bool isVisible) {
  _isVisible = isVisible;
  Refresh();
}

void TestView::SetPosition(glm::vec2 points) {
  // The share is of the free room, so the width must be set before. A 320 by 50 banner at (480,
  // 670) on 1280 by 720 has 960 by 670 to move in, which gives (0.5, 1) and, flipped, the anchor
  // (0.5, 0). The minimum of 1 avoids dividing by zero when a banner spans the screen.
  const glm::vec2 share = points / glm::max(ScreenInPoints() - SizeInPoints(), 1.f);
  _anchor = {share.x, 1 - share.y};
}

glm::vec2 TestView::SizeInPoints() const {
  return _format == AdType::Mrec ? kMrecSize : glm::vec2(_width.value_or(ScreenInPoints().x), kBannerHeight);
}

void TestView::Refresh() {
  if (!_card && _isLoaded && _isVisible) {
    _card =
        &engine::Template::Load(_format == AdType::Mrec ? "Sandbox/TestRectangle" : "Sandbox/TestBanner").Instantiate();
    engine::Scenes::KeepAcrossLoads(*_card);
    _card->Find("format")->RequireComponent<engine::Label>().SetText(FormatCaption(_format));
    _card->Children().front()->RequireComponent<engine::Button>().onClick.Subscribe(this, [this] {
      RecordClick(_network, _format, _unitId);
      clicked.Raise();
    });
    RecordImpression(_network, _format, _unitId);
    // Raised later because a handler may destroy the view, while the lines below still need it.
    AnswerLater(kAdsSection, engine::WhileAlive(this, [this] { impression.Raise(); }));
  }
  // Hiding keeps the card, so showing it again does not count as another impression.
  if (!_card) return;
  _card->SetActive(_isVisible);

  const bool spans = _format == AdType::Banner && !_width;
  const glm::vec2 size = SizeInPoints() * kCanvasUnitsPerPoint;
  engine::RectTransform& rect = engine::RectTransform::Of(*_card->Children().front());
  rect.SetAnchors({spans ? 0 : _anchor.x, _anchor.y}, {spans ? 1 : _anchor.x, _anchor.y});
  // With the pivot equal to the anchor, the card touches the edge at 0 or 1 and never sticks out
  // in between.
  rect.SetPivot(_anchor);
  // A spanning banner gets its width from anchors 0 and 1, so it adds none here.
  rect.SetSizeDelta({spans ? 0 : size.x, size.y});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace sandbox
