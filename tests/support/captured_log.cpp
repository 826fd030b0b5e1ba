#include "support/captured_log.h"

#include <algorithm>

#include "engine/core/slot.h"

namespace test {

CapturedLog::CapturedLog() {
  engine::Slot<engine::LogStream>().Listen(this, [this](const auto& message) { _messages.push_back(message); });
}

int CapturedLog::Count(std::string_view text) const {
  return int(std::ranges::count_if(_messages, [text](const auto& each) { return each.text.find(text) != text.npos; }));
}

}  // namespace test
