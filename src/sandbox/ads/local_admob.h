/*
 * Declares the sandbox's AdMob SDK, which holds no state of its own: what a load or a banner needs
 * lives in the object handed to the caller.
 */
#pragma once

#include "ads/sdk/admob_sdk.h"

namespace sandbox {

class LocalAdmob final : public ads::AdmobSdk {
 public:
  void Initialize(const Options& options, std::function<void(const std::string&)> onInitialized) override;
  void Load(ads::AdType format, const std::string& unitId, LoadCallback onAnswer) override;
  std::unique_ptr<ads::AdmobBannerView> CreateView(const std::string& unitId, ads::AdSize size,
                                                   ads::BannerPos position) override;
  ads::DeviceMetrics Metrics() const override;
};

}  // namespace sandbox
