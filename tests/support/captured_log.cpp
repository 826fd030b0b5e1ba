/*
 * Copies each message of the engine's log stream as it arrives, and answers questions about them
 * by searching the copies in the order they were logged.
 */
#include "support/captured_log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/slot.h"

namespace test {

CapturedLog::CapturedLog() {
  engine::Slot<engine::LogStream>().Listen(this, [this](const auto& message) { _messages.push_back(message); });
}

// Counts messages, not occurrences: one that contains the text twice counts once.
int CapturedLog::Count(std::string_view text) const {
  return int(std::ranges::count_if(_messages, [text](const auto& each) { return each.text.find(text) != text.npos; }));
}

std::vector<engine::LogType> CapturedLog::TypesOf(std::string_view text) const {
  std::vector<engine::LogType> types;
  for (const engine::LogMessage& message : _messages) {
    if (message.text.find(text) != text.npos) types.push_back(message.type);
  }
  return types;
}

void CapturedLog::ExpectExceptions(int count) const {
  // Gathered with their stack traces so that a wrong count shows which exceptions there were.
  std::vector<std::string> caught;
  for (const engine::LogMessage& message : _messages) {
    if (message.type == engine::LogType::Exception) caught.push_back(message.text + " in " + message.stackTrace);
  }
  EXPECT_EQ(std::ssize(caught), count) << testing::PrintToString(caught);
}

}  // namespace test
