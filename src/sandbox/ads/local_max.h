/*
 * Declares the sandbox's MAX SDK, whose state is a few tables. Full-screen ads and views are
 * looked up by unit id, events by format, so units of one format share their events.
 */
#pragma once

#include <map>
#include <set>

#include "ads/sdk/max_sdk.h"
#include "engine/core/value.h"
#include "sandbox/ads/test_view.h"

namespace sandbox {

// It is an engine object so that it can be the subscriber of the cards' and views' events.
class LocalMax final : public ads::MaxSdk, public engine::Object {
 public:
  void SetSdkKey(const std::string&) override {}
  // Opens nothing; the call only leaves a mark among the options that Initialize records.
  void ShowMediationDebugger() override { _options["debugger"] = true; }
  void SetDoNotSell(bool doNotSell) override { _options["doNotSell"] = doNotSell; }
  void SetHasUserConsent(bool hasConsent) override { _options["hasUserConsent"] = hasConsent; }
  void Initialize(std::function<void()> onInitialized) override;
  // The entry is made on first use, so handlers can subscribe before anything is loaded.
  ads::MaxEvents& Events(ads::AdType format) override { return _events[format]; }

  void Load(ads::AdType format, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override { return _ready.contains(unitId); }
  void Show(ads::AdType format, const std::string& unitId, const std::string& placement) override;

  void CreateView(ads::AdType format, const std::string& unitId, ads::BannerPos position) override;
  void SetViewWidth(const std::string& unitId, int points) override;
  void SetViewParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetViewVisible(const std::string& unitId, bool isVisible) override;
  void DestroyView(const std::string& unitId) override { _views.erase(unitId); }

 private:
  void Display(ads::AdType format, const std::string& unitId);
  void Pay(ads::AdType format, const std::string& unitId);

  engine::Value _options{engine::Value::Members{{"network", "MAX"}}};  ///< What it was told before it was started.
  std::map<ads::AdType, ads::MaxEvents> _events;
  // Units whose request has not been answered yet.
  std::set<std::string> _loading;
  // Units with an ad to show. Being a set, it holds one ad per unit, however often that was
  // loaded.
  std::set<std::string> _ready;
  // Owns the views, one per unit; erasing an entry destroys its view and with it the card.
  std::map<std::string, TestView> _views;
};

}  // namespace sandbox
