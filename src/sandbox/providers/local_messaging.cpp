#include "sandbox/providers/local_messaging.h"

#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"
#include "sandbox/ground/settings.h"

namespace sandbox {

constexpr std::string_view kService = "messaging";

void LocalMessaging::RequestPermission(services::TaskCallback done) {
  AnswerLater(kService, [this, done] {
    if (IsSetToFail(kService)) return done({services::Task::State::Faulted, {{"Notifications are not allowed", 1}}});
    done({});
    if (IsOnline() && !std::exchange(_hasDelivered, true)) Deliver();
  });
}

void LocalMessaging::Deliver() {
  Record(kService, "register");
  tokenReceived.Raise("sandbox-push-token");
  const std::string text = Settings().Get("pushMessage").AsString();
  if (!text.empty()) messageReceived.Raise(services::PushMessage{text});
}

}  // namespace sandbox
