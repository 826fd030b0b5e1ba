#pragma once

#include <functional>
#include <string_view>

// How a service of the sandbox behaves, by the keys of its section in the settings.
namespace sandbox {

/// Calls `answer` after the section's "latency" in real seconds, in a later frame at the soonest. If the section's
/// "answers" is false it never does.
void AnswerLater(std::string_view section, std::function<void()> answer);
/// The section's "fails".
bool IsSetToFail(std::string_view section);
/// Whether a request that needs the service's server succeeds.
bool CanReach(std::string_view section);

}  // namespace sandbox
