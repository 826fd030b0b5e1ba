#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_types.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace data {
class GameConfig;
class UserData;
}  // namespace data

namespace engine {
class RectTransform;
}

namespace ads {

class AdmobHelper;
class AdsBase;
class AdsSettings;
class IronHelper;
class MaxHelper;

/// The game's one door to advertising. It lasts for the run and is made from the template "AdsManager", which carries
/// the networks' adapters. The rules behind it are the classes in facade/; docs/ads.md has the map.
class AdsManager : public engine::Component {
 public:
  static void StartService();
  static engine::Ref<AdsManager>& Instance();
  /// Makes the facade from its template unless it exists. Throws if it cannot.
  static void CheckInstance();
  /// Starts the listed networks, once per run. A second call waits for the first.
  static engine::Routine DOInit(bool initBanner);
  static bool IsInit();

  /// Answers `ShowNotTime` unless the gates let an ad through; `forceToShow` skips the one on play time. Every few
  /// requests are served as a rewarded video.
  static void ShowInterstitial(AdCallback callback, std::string placementName, std::string itemName,
                               bool forceToShow = false);
  /// A video that is left early answers `Show` and nothing else.
  static void ShowVideoReward(AdCallback callback, std::string placementName, std::string itemName);
  static bool InterIsReady();
  static bool RewardIsReady();
  /// The player is a VIP or has removed the ads. Rewarded videos stay on offer.
  static bool IsNotShowAds();
  /// Coins for one rewarded video; they grow with the ads watched.
  static int SoftCurrencyByReward();

  static void InitBanner();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  /// The offset is in points, to the right and up.
  static void ShowMrec(BannerPos position, glm::ivec2 offset = {0, 0}, bool hideSmallBanner = false);
  static void HideMrec(bool showSmallBanner = false);

  /// Stops the game's time and sound, or sets both running again, with the next frame. From any thread.
  static void PauseApp(bool pause);
  /// The debug switchboard. An unknown name does nothing.
  static void TriggerEvent(std::string_view eventName, bool isOn);

  /// Throws if the asset is missing.
  static AdsSettings& SettingsAds();
  /// Replaces the settings. With null the asset is used again.
  static void SetSettingsAds(AdsSettings* settings);
  static const std::vector<AdMediation>& AdsNetwork();
  /// The first network listed, or `NONE`.
  static AdMediation DefaultMediation();
  // The data manager's records or, until those are loaded, stand-ins.
  static data::GameConfig& GameConfig();
  static data::UserData& UserData();
  /// Verbose logging, which follows the debug mode.
  static bool IsDebug() { return Instance() && Instance()->_isDebug; }
  static void SetIsDebug(bool isDebug);
  // Written only while `IsDebug`. Errors and exceptions go straight to the engine's log.
  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... arguments) {
    if (IsDebug()) engine::Log(format, std::forward<Args>(arguments)...);
  }
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
    if (IsDebug()) engine::LogWarning(format, std::forward<Args>(arguments)...);
  }
  /// The screen's longer side over its shorter.
  static float ScreenRatio();

  /// Null for a value that names no single network.
  AdsBase* Adapter(AdMediation network) const;
  IronHelper& Iron() const { return *_iron; }
  MaxHelper& Max() const { return *_max; }
  AdmobHelper& Admob() const { return *_admob; }
  /// The rectangle whose height the banner areas are measured against, if there is one yet.
  engine::RectTransform* ParentTransform();

  void TestInterstitial();
  void TestVideoReward();

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Ref<IronHelper> _iron;
  engine::Ref<MaxHelper> _max;
  engine::Ref<AdmobHelper> _admob;
  bool _isDebug = false;
  engine::Ref<engine::RectTransform> _parentTransform;
  engine::Ref<engine::RunningRoutine> _starting;
  engine::Ref<engine::RunningRoutine> _welcomingBack;  ///< The app-open flow, of which there is one at a time.
};

}  // namespace ads
