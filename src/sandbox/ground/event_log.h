#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/value.h"

namespace sandbox {

/// At this size "events.jsonl" becomes "events.1.jsonl", in place of the one before.
inline constexpr uintmax_t kMaxEventLogSize = 1 << 20;

/// Notes something that would have left the device, as a line of "sandbox/events.jsonl". It never throws.
void Record(std::string_view service, std::string_view name, engine::Value::Members parameters = {});
/// Raised with each line: {"service", "name", "params"}.
engine::Event<const engine::Value&>& Recorded();

void StartEventLog();

}  // namespace sandbox
