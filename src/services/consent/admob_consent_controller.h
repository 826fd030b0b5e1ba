#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/sdk/consent_sdk.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace services {

/// Asks the ad network's consent module whether ads may be requested, and keeps a privacy button and an error text in
/// step with it. It loads the consent form but never presents it.
class AdmobConsentController : public engine::Component {
 public:
  bool CanRequestAds() const;
  void GatherConsent(ConsentCallback onComplete);
  void ShowPrivacyOptionsForm(ConsentCallback onComplete);
  void ResetConsentInformation();
  void UpdatePrivacyButton();
  void UpdateErrorPopup(const std::string& message);

  void Describe(engine::Fields& fields) override;

 private:
  void LoadForm(ConsentCallback onComplete);
  void Complete(const ConsentCallback& onComplete, const std::optional<std::string>& error);

  engine::Ref<engine::Button> _privacyButton;
  engine::Ref<engine::Label> _errorText;
  std::vector<std::string> _testDeviceIds;  ///< Hashed.
};

}  // namespace services
