#include "sandbox/providers/local_device.h"

#include "sandbox/ground/answer.h"
#include "sandbox/ground/settings.h"

namespace sandbox {

services::Reachability LocalReachability::Current() const {
  using enum services::Reachability;
  if (!IsOnline()) return NotReachable;
  return Settings().Get("mobileData").AsBool() ? MobileData : LocalAreaNetwork;
}

void LocalPermissions::Request(std::string_view permission, std::function<void(services::PermissionAnswer)> answer) {
  using enum services::PermissionAnswer;
  static constexpr std::string_view kSection = "permissions";
  AnswerLater(kSection, [this, name = std::string(permission), answer] {
    if (IsSetToFail(kSection)) return answer(Setting(kSection, "askAgain").AsBool() ? Denied : DeniedAndDontAskAgain);
    _granted.insert(name);
    answer(Granted);
  });
}

}  // namespace sandbox
