#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/core/ad_types.h"
#include "engine/core/event.h"
#include "services/sdk/sdk.h"

namespace ads {

struct MaxAdInfo {
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  double revenue = 0;  ///< In currency units.
};

/// The networks that a load asked in turn, and what each said.
struct MaxWaterfall {
  struct Response {
    std::string network;
    int latencyMillis = 0;
    std::string credentials;  ///< What the network was asked with, as the SDK spells it.
    std::string error;
  };

  std::string name;
  std::string testName;
  int latencyMillis = 0;
  std::vector<Response> responses;
};

struct MaxError {
  std::string message;
  std::optional<MaxWaterfall> waterfall;
};

/// What becomes of the ads of one format. Raised on the main thread.
struct MaxEvents {
  engine::Event<> loaded;
  engine::Event<const MaxError&> loadFailed;
  engine::Event<> displayed;
  engine::Event<const MaxError&> displayFailed;
  engine::Event<> rewardReceived;
  engine::Event<> hidden;
  engine::Event<> clicked;
  engine::Event<> expanded;
  engine::Event<> collapsed;
  engine::Event<const MaxAdInfo&> revenuePaid;
};

/// What the game needs of AppLovin MAX. It keeps the ads itself, by unit id.
class MaxSdk {
 public:
  virtual ~MaxSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual MaxEvents& Events(AdType format) = 0;

  // `Inter` and `Reward`.
  virtual void Load(AdType format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(AdType format, const std::string& unitId, const std::string& placement) = 0;

  // `Banner` and `Mrec`. A view starts to load when it is made, and is hidden until it is shown.
  virtual void CreateView(AdType format, const std::string& unitId, BannerPos position) = 0;
  virtual void SetViewWidth(const std::string& unitId, int points) = 0;
  virtual void SetViewParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;
  virtual void SetViewVisible(const std::string& unitId, bool isVisible) = 0;
  virtual void DestroyView(const std::string& unitId) = 0;
};

inline MaxSdk& Max() { return services::Sdk<MaxSdk>(); }

}  // namespace ads
