/*
 * Delays and fails the sandbox's services as their settings say.
 */
#include "sandbox/ground/answer.h"

#include "engine/scene/routine.h"
#include "sandbox/ground/settings.h"

namespace sandbox {
namespace {

engine::Routine CallAfter(float seconds, std::function<void()> answer) {
  co_await engine::RealSeconds(seconds);
  answer();
}

}  // namespace

void AnswerLater(std::string_view section, std::function<void()> answer) {
  if (!Setting(section, "answers").AsBool()) return;
  // Delay and consent to answer are read now, not when it is due. The routine has no owner to stop
  // it, so callers must guard what they capture.
  engine::StartRoutine(nullptr, CallAfter(Setting(section, "latency").AsFloat(), std::move(answer)));
}

bool IsSetToFail(std::string_view section) { return Setting(section, "fails").AsBool(); }

bool CanReach(std::string_view section) { return IsOnline() && !IsSetToFail(section); }

}  // namespace sandbox
