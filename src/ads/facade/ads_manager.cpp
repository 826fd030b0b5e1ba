/*
 * Takes the game's calls for ads and passes them to the classes that do the work: requests to
 * `AdRouter`, banners to `AdBanners`, debug names to `DebugSwitch`. The single instance holds the
 * network adapters and owns the start-up and app-open routines. A show request first triggers
 * `DOInit`, then copies its forced-swap flag into `AdsState`, and only then reaches the router.
 * The instance also listens for changes that affect banners or logging, and starts the app-open
 * flow when the app comes back from a pause.
 */
#include "ads/facade/ads_manager.h"

#include "ads/core/ad_pause.h"
#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/facade/ad_banners.h"
#include "ads/facade/ad_gates.h"
#include "ads/facade/ad_reporter.h"
#include "ads/facade/ad_router.h"
#include "ads/facade/ads_banner_area.h"
#include "ads/facade/app_open_flow.h"
#include "ads/facade/debug_switches.h"
#include "ads/facade/network_start.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/networks/iron_helper.h"
#include "ads/networks/max/max_helper.h"
#include "data/save/data_manager.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/ui/rect_transform.h"
#include "framework/debug/debug_mode.h"
#include "framework/panels/ui_anim_manager.h"

namespace ads {
namespace {

constexpr char kTemplate[] = "AdsManager";
// How far back the debug switchboard sets the last full-screen ad, in seconds.
constexpr double kTestInterstitialAfter = 180;
constexpr double kTestVideoAfter = 60;

constexpr char kNotFound[] = "[AdsManager] could not be found. Add the AdsManager template to the scene";

// Dereferences the instance untested, so both callers make sure of it first.
void LogRequest(std::string_view operation, AdType kind, const AdRequest& request) {
  const AdsManager& facade = *AdsManager::Instance();
  engine::LogWarning(
      "[AdsManager] {} IRON False MAX {} ADMOB Reward {} ADMOB InterReward {} LastAdEvent {} Placement {} Item {}",
      operation, Spelled(facade.Max().Format(kind).IsReady()), Spelled(facade.Admob().Format(kind).IsReady()),
      Spelled(facade.Admob().RewardInter().IsReady()), EnumName(AdsState::Get().LastAdEvent), request.placement,
      request.item);
}

}  // namespace

engine::Ref<AdsManager>& AdsManager::Instance() { return engine::Singleton<AdsManager>(); }

void AdsManager::CheckInstance() {
  if (!Instance() && engine::Template::Exists(kTemplate)) engine::Template::Load(kTemplate).Instantiate();
  // Tested again because the template may be absent, or may not have produced an instance.
  if (!Instance()) throw std::runtime_error(kNotFound);
}

// Callers that arrive during start-up share the one running routine and poll it each frame, giving
// up if the facade goes. `initBanner` counts only for the call that starts the work; the value of
// one that joins is dropped.
engine::Routine AdsManager::DOInit(bool initBanner) {
  CheckInstance();
  if (IsInit()) co_return;
  // The facade owns the work, which so outlasts a caller that goes with its scene.
  if (!Instance()->_starting) Instance()->_starting = Instance()->StartRoutine(StartNetworks(initBanner));
  while (Instance() && Instance()->_starting) co_await engine::NextFrame();
}

bool AdsManager::IsInit() { return AdsState::Get().IsInit; }

void AdsManager::ShowInterstitial(AdCallback callback, std::string placementName, std::string itemName,
                                  bool forceToShow) {
  // Built outside the guarded block, so that the callback is still there to be answered when the
  // block fails.
  const AdRequest request{std::move(callback), std::move(placementName), std::move(itemName)};
  const bool isServed = engine::Guarded("ShowInterstitial", [&] {
    // Throws when no facade can be made. The guard then reports failure, and the caller is
    // answered `ShowFailed`.
    CheckInstance();
    Instance()->StartRoutine(DOInit(true));
    // Must come before `Serve`, since the route from an AdMob interstitial to a rewarded ad is
    // open only while this flag is set.
    AdsState::Get().interToReward = GameConfig().forceInterToReward;
    LogRequest("ShowInterstitial", AdType::Inter, request);
    // The gates come first, so a request they turn down is never swapped for a video. After a swap
    // `ShowVideoReward` owns the answer, and the request runs through the Reward chains under the
    // same placement and item.
    if (!AdGates::AllowInterstitial(forceToShow)) return Answer(request.callback, AdEvent::ShowNotTime, AdType::Inter);
    if (AdGates::IsRewardDue()) return ShowVideoReward(request.callback, request.placement, request.item);
    AdRouter::Serve(AdType::Inter, request);
  });
  if (!isServed) Answer(request.callback, AdEvent::ShowFailed, AdType::Inter);
}

void AdsManager::ShowVideoReward(AdCallback callback, std::string placementName, std::string itemName) {
  const AdRequest request{std::move(callback), std::move(placementName), std::move(itemName)};
  // Unlike `ShowInterstitial`, this doesn't make the facade from its template: without one the
  // request is refused at once.
  if (!Instance()) {
    engine::LogError(kNotFound);
    return Answer(request.callback, AdEvent::ShowNotAvailable, AdType::Reward);
  }
  const bool isServed = engine::Guarded("ShowVideoReward", [&] {
    Instance()->StartRoutine(DOInit(true));
    LogRequest("ShowVideoReward", AdType::Reward, request);
    AdsState::Get().rewardToInter = GameConfig().forceRewardToInter;
    AdRouter::Serve(AdType::Reward, request);
  });
  if (!isServed) Answer(request.callback, AdEvent::Exception, AdType::Reward);
}

// One ready network is enough, whichever is the default. IRON is not asked, and without a facade
// the answer is false.
bool AdsManager::InterIsReady() {
  return Instance() && (Instance()->Max().InterIsReady() || Instance()->Admob().InterIsReady());
}

bool AdsManager::RewardIsReady() {
  return Instance() && (Instance()->Max().RewardIsReady() || Instance()->Admob().RewardIsReady());
}

int AdsManager::SoftCurrencyByReward() { return data::DataManager::SoftCurrencyByReward(); }

void AdsManager::InitBanner() { AdBanners::Tell(&IAdsBase::BannerInit); }

void AdsManager::ShowBanner() { AdBanners::ShowBanner(); }

void AdsManager::HideBanner() { AdBanners::HideBanner(); }

void AdsManager::DestroyBanner() { AdBanners::Tell(&IAdsBase::BannerDestroy); }

void AdsManager::ShowMrec(BannerPos position, glm::ivec2 offset, bool hideSmallBanner) {
  AdBanners::ShowMrec(position, offset, hideSmallBanner);
}

void AdsManager::HideMrec(bool showSmallBanner) { AdBanners::HideMrec(showSmallBanner); }

void AdsManager::TriggerEvent(std::string_view eventName, bool isOn) {
  const DebugSwitch* entry = DebugSwitch::Find(eventName);
  // The instance is tested as well as the entry, because the test actions dereference it.
  if (Instance() && entry) entry->trigger(isOn);
}

AdsBase* AdsManager::Adapter(AdMediation network) const {
  if (network == AdMediation::IRON) return _iron;
  if (network == AdMediation::MAX) return _max;
  if (network == AdMediation::ADMOB) return _admob;
  return nullptr;
}

// Found on first use and then kept. The UI manager's root is preferred, with a node named
// "UIManager" as the second choice. While neither exists the result is null and the next call
// searches again, which is what lets `UpdateBannerArea` poll it.
engine::RectTransform* AdsManager::ParentTransform() {
  if (!_parentTransform) _parentTransform = framework::UIAnimManager::RootRectTransform();
  if (engine::Node* named = _parentTransform ? nullptr : engine::Scenes::FindNode("UIManager")) {
    _parentTransform = named->GetComponent<engine::RectTransform>();
  }
  return _parentTransform;
}

void AdsManager::TestInterstitial() {
  // Makes the last full-screen ad look 180 seconds old, so that the time since then counts as
  // passed. The level setting below is not put back after the test.
  AdsState::Get().DateLastAd(kTestInterstitialAfter);
  GameConfig().SetAdShowFromLevel(0);
  ShowInterstitial([](AdEvent event, AdType) { Log("Test Interstitial: {}", EnumName(event)); }, kDefaultName,
                   kDefaultName, /*forceToShow=*/true);
}

void AdsManager::TestVideoReward() {
  AdsState::Get().DateLastAd(kTestVideoAfter);
  ShowVideoReward([](AdEvent event, AdType) { Log("Test VideoReward: {}", EnumName(event)); }, kDefaultName,
                  kDefaultName);
}

void AdsManager::Describe(engine::Fields& fields) {
  fields.Add("iron", _iron);
  fields.Add("max", _max);
  fields.Add("admob", _admob);
  fields.Add("parentTransform", _parentTransform);
}

void AdsManager::Awake() {
  // The copy that claims the singleton stays alive across scene loads; a later copy gets no
  // further than the warning.
  if (engine::ClaimSingleton(*this)) return engine::Scenes::KeepAcrossLoads(GetNode());
  engine::LogWarning("[AdsManager] Destroy{}", Instance()->GetNode().Name());
}

void AdsManager::Start() {
  // Both flags can change whether the player sees ads, so each change reruns the banner layout,
  // which hides or shows the placeholders and refits the areas.
  const auto follow = [this](engine::Event<bool>& flagChanged, const char* handlerName) {
    flagChanged.Subscribe(this, [this, handlerName] {
      Log("{}", handlerName);
      StartRoutine(AdsBannerArea::UpdateBannerArea());
    });
  };
  follow(data::UserData::OnVIPChanged(), "UserData_OnVIPChanged");
  follow(data::UserData::OnRemovedAdsChanged(), "OnRemovedAdsChanged");
  const auto followDebugMode = [](bool isOn) {
    if (Instance()) SetIsDebug(*Instance(), isOn);
  };
  framework::DebugMode::OnChanged().Subscribe(this, followDebugMode);
  // Called once by hand, since the subscription reports later changes and not the mode that is
  // already set.
  followDebugMode(framework::DebugMode::IsOn());
}

void AdsManager::LateUpdate() { AdPause::Hold(); }

void AdsManager::OnApplicationPause(bool paused) {
  engine::Log("OnApplicationPause {}", Spelled(paused));
  // Acts on the return only, and not before the networks have started. A second return while the
  // flow still runs starts no other.
  if (!paused && IsInit() && !_welcomingBack) _welcomingBack = StartRoutine(IEShowAdOpen());
}

void AdsManager::StartService() {
  AdsContext::StartService();
  AdsState::Get().OnStatusSet.Subscribe(nullptr, AdReporter::SetStatus);
}

}  // namespace ads
