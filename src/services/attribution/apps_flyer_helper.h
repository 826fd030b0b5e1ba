#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "services/sdk/attribution_sdk.h"

namespace services {

/// Starts the attribution SDK and, once that has said where the installation came from, its ad-revenue module.
class AppsFlyerHelper : public engine::Component, public ConversionListener {
 public:
  static void StartService();
  struct Keys {
    std::string devKey;  ///< Never logged.
    std::string appID;
  };
  /// The keys are among the ads' settings, which the application leads here. Without a source they are empty.
  static void SetKeySource(std::function<Keys()> source);
  static std::string devKey();
  static std::string appID();

  void StartSDK();
  void OnTokenReceived(const std::string& token);
  engine::Routine RequestAuthorization();

  void onConversionDataSuccess(const std::string& data) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& data) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  void Describe(engine::Fields& fields) override {
    fields.Add("isDebug", _isDebug);
    fields.Add("getConversionData", _getConversionData);
  }
  void Start() override;

 private:
  void StartAdRevenue();

  bool _isDebug = false;
  bool _getConversionData = true;  ///< Without it the ad-revenue module never starts.
  bool _isAppsFlyerAdRevenueStarted = false;
};

}  // namespace services
