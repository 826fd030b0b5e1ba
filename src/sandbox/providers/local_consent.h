#pragma once

#include "services/sdk/consent_sdk.h"

namespace sandbox {

/// Finds consent to be "required" or not, as its section of the settings says.
class LocalConsent : public services::ConsentSdk {
 public:
  services::ConsentStatus Status() const override { return _status; }
  void Update(const services::ConsentRequest& request, services::ConsentCallback done) override;
  void LoadForm(services::ConsentCallback done) override;
  void Reset() override { _status = services::ConsentStatus::Unknown; }

 private:
  services::ConsentStatus _status = services::ConsentStatus::Unknown;
};

}  // namespace sandbox
