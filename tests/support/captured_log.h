#pragma once

#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test {

/// Keeps what the running run logs from now on.
class CapturedLog : public engine::Object {
 public:
  CapturedLog();

  /// How many messages contain `text`.
  int Count(std::string_view text) const;
  /// The types of the messages that contain `text`, in order.
  std::vector<engine::LogType> TypesOf(std::string_view text) const;
  /// Fails the test, showing them, unless exactly that many exceptions were logged.
  void ExpectExceptions(int count) const;
  const std::vector<engine::LogMessage>& Messages() const { return _messages; }

 private:
  std::vector<engine::LogMessage> _messages;
};

}  // namespace test
