#pragma once

#include "services/sdk/messaging_sdk.h"

namespace sandbox {

/// Once it is allowed to, it hands out a token and delivers the settings' "pushMessage", once in a run.
class LocalMessaging : public services::MessagingSdk {
 public:
  void RequestPermission(services::TaskCallback done) override;

 private:
  void Deliver();

  bool _hasDelivered = false;
};

}  // namespace sandbox
