#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace services {

/// Learns where an installation or a launch came from. The data is a JSON object.
class ConversionListener {
 public:
  virtual void onConversionDataSuccess(const std::string& data) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& data) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

 protected:
  ~ConversionListener() = default;
};

enum class AdRevenueNetwork { IronSource, AppLovinMax, GoogleAdMob };

struct AdRevenue {
  std::string network;  ///< The one that served the ad.
  AdRevenueNetwork mediation = AdRevenueNetwork::IronSource;
  double revenue = 0;
  std::string currency;
  engine::Value::Members extraValues;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void SetDebug(bool isDebug) = 0;
  /// How long the first data may be held back for the user to allow tracking, where the platform asks.
  virtual void WaitForTrackingAuthorization(int seconds) = 0;
  /// `listener` may be null. It is called for no longer than `listenerLife`.
  virtual void Init(std::string_view devKey, std::string_view appleAppId, ConversionListener* listener,
                    engine::Lifetime listenerLife) = 0;
  virtual void Start() = 0;

  virtual std::string InstallId() = 0;
  virtual void SetUninstallToken(std::string_view pushToken) = 0;
  virtual void SendEvent(std::string_view name, const engine::Value::Members& values) = 0;

  virtual void StartAdRevenue(bool isDebug) = 0;
  /// Lost unless the ad-revenue module has been started.
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace services
