#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "services/sdk/task.h"

namespace services {

struct PushMessage {
  std::string text;
};

class MessagingSdk {
 public:
  virtual ~MessagingSdk() = default;

  /// Asks for leave to show notifications. It answers on any thread.
  virtual void RequestPermission(TaskCallback done) = 0;

  /// The address of this installation, which is a secret.
  engine::Event<const std::string&> tokenReceived;
  engine::Event<const std::optional<PushMessage>&> messageReceived;
};

}  // namespace services
