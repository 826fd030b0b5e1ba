#include "sandbox/providers/local_consent.h"

#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"
#include "sandbox/ground/settings.h"

namespace sandbox {

using services::ConsentStatus;

constexpr std::string_view kService = "consent";

void LocalConsent::Update(const services::ConsentRequest& request, services::ConsentCallback done) {
  Record(kService, "update",
         {{"underAge", request.isUnderAgeOfConsent}, {"testDevices", request.testDeviceIds.size()}});
  AnswerLater(kService, [this, done] {
    if (!CanReach(kService)) return done("The consent information could not be updated");
    _status = Setting(kService, "required").AsBool() ? ConsentStatus::Required : ConsentStatus::NotRequired;
    done({});
  });
}

void LocalConsent::LoadForm(services::ConsentCallback done) {
  Record(kService, "load_form");
  AnswerLater(kService, [done] { CanReach(kService) ? done({}) : done("The consent form could not be loaded"); });
}

}  // namespace sandbox
