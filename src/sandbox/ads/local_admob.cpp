/*
 * Plays the AdMob SDK with test cards: requests go to the sandbox's ad server, and its answers
 * come back as the SDK's callbacks and events. Load wraps a filled request in a LocalAd, which can
 * be shown once, while CreateView gives a LocalView that passes on the events of its TestView.
 * Both price an impression by its format alone. A handler may destroy the object that raised the
 * event, so its members are not touched after a raise without a check.
 */
#include "sandbox/ads/local_admob.h"

#include <cmath>

#include "engine/core/main_thread.h"
#include "engine/render/screen.h"
#include "sandbox/ads/ad_server.h"
#include "sandbox/ads/test_ad.h"
#include "sandbox/ads/test_view.h"
#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"

namespace sandbox {
namespace {

using ads::AdSize;
using ads::AdType;

constexpr auto kNetwork = ads::AdMediation::ADMOB;
constexpr float kStandardBannerWidth = 320;  ///< Points.

// The amount is in millionths of a dollar, so $0.002 becomes 2000. It is rounded, not truncated,
// lest floating-point error cost a unit.
ads::AdValue ValueOf(AdType format) {
  return {std::llround(RevenueOf(format) * 1e6), "USD", ads::AdValue::Precision::Estimated};
}

class LocalAd final : public ads::AdmobAd {
 public:
  LocalAd(AdType format, std::string unitId) : _format(format), _unitId(std::move(unitId)) {}

  bool CanShowAd() const override { return !_isUsed; }
  std::string ResponseInfo() const override { return "sandbox " + _unitId; }
  void Show() override {
    // The display waits for the main thread, and the call is tied to this object's life because
    // the owner may drop the ad in between.
    engine::RunOnMainThread(engine::WhileAlive(this, [this] { Display(); }));
  }

 private:
  void Display() {
    // The ad is marked used before the card is asked for, so a failed attempt uses it up as well,
    // and a second Show fails without reaching the ad server.
    TestAd* card = std::exchange(_isUsed, true) ? nullptr : ShowAd(kNetwork, _format, _unitId);
    if (!card) return showFailed.Raise("The ad could not be shown");
    card->rewarded.Subscribe(this, [this] { rewardEarned.Raise({"Reward", 1}); });
    card->closed.Subscribe(this, [this] { closed.Raise(); });
    // A handler of either event may destroy this ad. The reference then turns null and the
    // remaining events are skipped.
    const engine::Ref<LocalAd> self = this;
    opened.Raise();
    if (self) impressionRecorded.Raise();
    if (self) paid.Raise(ValueOf(_format));
  }

  AdType _format;
  std::string _unitId;
  bool _isUsed = false;
};

class LocalView final : public ads::AdmobBannerView {
 public:
  LocalView(AdType format, const std::string& unitId, AdSize size, ads::BannerPos position)
      : _view(kNetwork, format, unitId, position) {
    // Only the standard size gets a width. A medium rectangle has its own fixed size, and any
    // other size spans the screen.
    if (size == AdSize::Banner) _view.SetWidth(kStandardBannerWidth);
    _view.SetVisible(true);
    _view.loaded.Subscribe(this, [this] { loaded.Raise(); });
    _view.loadFailed.Subscribe(this, [this](const std::string& error) { loadFailed.Raise(error); });
    _view.impression.Subscribe(this, [this] { impressionRecorded.Raise(); });
    // Kept apart from the subscription above so that neither lambda uses the view again after its
    // own raise.
    _view.impression.Subscribe(this, [this, format] { paid.Raise(ValueOf(format)); });
    _view.clicked.Subscribe(this, [this] { fullScreenContentOpened.Raise(); });
  }

  void Load(const Extras&) override { _view.Load(); }
  void SetVisible(bool isVisible) override { _view.SetVisible(isVisible); }
  void SetPosition(glm::ivec2 points) override { _view.SetPosition(points); }
  // In a 1920 by 1080 window the scale is 1.5, so a banner of 320 by 50 points measures 480 by 75
  // pixels.
  glm::vec2 SizeInPixels() const override { return _view.SizeInPoints() * DeviceScale(); }

 private:
  TestView _view;
};

}  // namespace

void LocalAdmob::Initialize(const Options& options, std::function<void(const std::string&)> onInitialized) {
  Record("ads", "initialize", {{"network", "ADMOB"}, {"mediation", !options.disableMediation}});
  AnswerLater(kAdsSection, [onInitialized = std::move(onInitialized)] { onInitialized("Ready"); });
}

void LocalAdmob::Load(AdType format, const std::string& unitId, LoadCallback onAnswer) {
  // The lambda copies the unit id and the callback because the answer comes after this call has
  // returned.
  RequestAd(kNetwork, format, unitId, [=](const std::string& error) {
    onAnswer(error.empty() ? std::make_unique<LocalAd>(format, unitId) : nullptr, error);
  });
}

std::unique_ptr<ads::AdmobBannerView> LocalAdmob::CreateView(const std::string& unitId, AdSize size,
                                                             ads::BannerPos position) {
  return std::make_unique<LocalView>(size == AdSize::MediumRectangle ? AdType::Mrec : AdType::Banner, unitId, size,
                                     position);
}

ads::DeviceMetrics LocalAdmob::Metrics() const {
  const glm::vec2 screen = engine::Screen::Size();
  // The width is in points but the area is the whole screen in pixels: 1920 by 1080 gives scale
  // 1.5, width 1280 and an area of 1920 by 1080.
  return {DeviceScale(), screen.x / DeviceScale(), {{0, 0}, screen}};
}

}  // namespace sandbox
