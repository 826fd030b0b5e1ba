#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/core/ad_types.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "services/sdk/sdk.h"

namespace ads {

/// What an impression has earned.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

  int64_t micros = 0;  ///< Millionths of the currency's unit.
  std::string currencyCode;
  Precision precision = Precision::Unknown;
};

/// What a rewarded unit is set up to give. The game decides on its own coins, and only logs this.
struct AdReward {
  std::string type;
  double amount = 0;
};

/// A loaded full-screen ad, good for one show. A handler of its events may destroy it.
class AdmobAd : public engine::Object {
 public:
  virtual bool CanShowAd() const = 0;
  virtual std::string ResponseInfo() const = 0;
  virtual void Show() = 0;

  engine::Event<> opened;
  engine::Event<> impressionRecorded;
  engine::Event<const AdValue&> paid;
  engine::Event<const AdReward&> rewardEarned;
  engine::Event<> closed;
  engine::Event<const std::string&> showFailed;
};

/// A banner or a medium rectangle. Once loaded it is visible, unless it has been hidden. A handler may destroy it.
class AdmobBannerView : public engine::Object {
 public:
  using Extras = std::map<std::string, std::string>;

  virtual void Load(const Extras& extras) = 0;
  virtual void SetVisible(bool isVisible) = 0;
  /// Of its top left corner, in points from the screen's.
  virtual void SetPosition(glm::ivec2 points) = 0;
  /// Not finite for as long as it is unknown.
  virtual glm::vec2 SizeInPixels() const = 0;

  engine::Event<> loaded;
  engine::Event<const std::string&> loadFailed;
  engine::Event<> impressionRecorded;
  engine::Event<> fullScreenContentOpened;
  engine::Event<const AdValue&> paid;
};

enum class AdSize { Banner, AnchoredAdaptive, MediumRectangle };

/// The screen as the SDK sees it.
struct DeviceMetrics {
  float scale = 1;        ///< Pixels per point.
  float safeWidth = 0;    ///< In points; 0 if unknown.
  engine::Rect safeArea;  ///< In pixels from the bottom left: what notches and system bars leave free.
};

/// What the game needs of Google Mobile Ads.
class AdmobSdk {
 public:
  struct Options {
    bool raiseEventsOnMainThread = true;
    bool pauseAppInBackground = false;  ///< On iOS.
    bool disableMediation = false;
  };
  /// Takes the ad, or null and the reason.
  using LoadCallback = std::function<void(std::unique_ptr<AdmobAd> ad, const std::string& error)>;

  virtual ~AdmobSdk() = default;

  virtual void Initialize(const Options& options, std::function<void(const std::string& status)> onInitialized) = 0;
  /// `Inter`, `Reward`, `InterReward` or `AppOpen`.
  virtual void Load(AdType format, const std::string& unitId, LoadCallback onAnswer) = 0;
  virtual std::unique_ptr<AdmobBannerView> CreateView(const std::string& unitId, AdSize size, BannerPos position) = 0;
  virtual DeviceMetrics Metrics() const = 0;
};

inline AdmobSdk& Admob() { return services::Sdk<AdmobSdk>(); }

}  // namespace ads
