/*
 * Gathers consent for ads through the consent SDK. `GatherConsent` updates the consent
 * information, then completes at once if there was an error or ads may already be requested;
 * otherwise it loads the form and completes after that. The privacy button is brought up to date
 * before the caller hears the answer. The callbacks use `this`, so they are wrapped in
 * `engine::WhileAlive`.
 */
#include "services/consent/admob_consent_controller.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/sdk/sdk.h"

namespace services {

void AdmobConsentController::Describe(engine::Fields& fields) {
  fields.Add("privacyButton", _privacyButton);
  fields.Add("errorText", _errorText);
  fields.Add("testDeviceIds", _testDeviceIds);
}

bool AdmobConsentController::CanRequestAds() const {
  const ConsentStatus status = Sdk<ConsentSdk>().Status();
  return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void AdmobConsentController::GatherConsent(ConsentCallback onComplete) {
  engine::Log("Gathering consent.");
  const auto onUpdated = [this, onComplete](const std::optional<std::string>& error) {
    UpdatePrivacyButton();
    // `||` binds tighter than `?:`, so an error or a sufficient consent completes, and only the
    // lack of both loads the form.
    error || CanRequestAds() ? Complete(onComplete, error) : LoadForm(onComplete);
  };
  Sdk<ConsentSdk>().Update({.testDeviceIds = _testDeviceIds}, engine::WhileAlive(this, onUpdated));
}

void AdmobConsentController::ShowPrivacyOptionsForm(ConsentCallback onComplete) {
  engine::Log("Showing privacy options form.");
  LoadForm(std::move(onComplete));
}

void AdmobConsentController::ResetConsentInformation() {
  Sdk<ConsentSdk>().Reset();
  UpdatePrivacyButton();
}

void AdmobConsentController::UpdatePrivacyButton() {
  if (_privacyButton) _privacyButton->SetInteractable(Sdk<ConsentSdk>().Status() == ConsentStatus::Required);
}

void AdmobConsentController::UpdateErrorPopup(const std::string& message) {
  // An empty message, which is what a success passes, leaves the earlier text standing.
  if (_errorText && !message.empty()) _errorText->SetText(message);
}

void AdmobConsentController::LoadForm(ConsentCallback onComplete) {
  Sdk<ConsentSdk>().LoadForm(engine::WhileAlive(this, [this, onComplete](const std::optional<std::string>& error) {
    UpdatePrivacyButton();
    Complete(onComplete, error);
  }));
}

void AdmobConsentController::Complete(const ConsentCallback& onComplete, const std::optional<std::string>& error) {
  if (onComplete) onComplete(error);
  UpdateErrorPopup(error.value_or(""));
}

}  // namespace services
