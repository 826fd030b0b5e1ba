#pragma once

#include <string>
#include <string_view>

#include "ads/context/ads_context.h"
#include "ads/core/ad_types.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace ads {

class AdmobHelper;
class AdsBase;
class IronHelper;
class MaxHelper;

/// The game's one door to advertising. It lasts for the run and is made from the template "AdsManager", which carries
/// the networks' adapters. The rules behind it are the classes in facade/; docs/ads.md has the map. What the parts
/// below read of the run, the settings and the player's record among them, it has of `AdsContext`.
class AdsManager : public engine::Component, public AdsContext {
 public:
  /// Starts `AdsContext`, and sends the statuses of the ads to the reporter.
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
  /// Coins for one rewarded video; they grow with the ads watched.
  static int SoftCurrencyByReward();

  static void InitBanner();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  /// The offset is in points, to the right and up.
  static void ShowMrec(BannerPos position, glm::ivec2 offset = {0, 0}, bool hideSmallBanner = false);
  static void HideMrec(bool showSmallBanner = false);

  /// The debug switchboard. An unknown name does nothing.
  static void TriggerEvent(std::string_view eventName, bool isOn);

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
  engine::Ref<engine::RectTransform> _parentTransform;
  engine::Ref<engine::RunningRoutine> _starting;
  engine::Ref<engine::RunningRoutine> _welcomingBack;  ///< The app-open flow, of which there is one at a time.
};

}  // namespace ads
