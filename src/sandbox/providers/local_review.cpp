#include "sandbox/providers/local_review.h"

#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"

namespace sandbox {

using services::ReviewError;

constexpr std::string_view kService = "review";
constexpr char kReviewInfo[] = "sandbox-review";

void LocalReview::RequestReviewFlow(std::function<void(ReviewError, const std::string&)> answer) {
  AnswerLater(kService, [answer] {
    CanReach(kService) ? answer(ReviewError::NoError, kReviewInfo) : answer(ReviewError::RequestFailed, "");
  });
}

void LocalReview::LaunchReviewFlow(const std::string& reviewInfo, std::function<void(bool)> done) {
  Record(kService, "launch");
  AnswerLater(kService, [done, isValid = reviewInfo == kReviewInfo] { done(isValid && CanReach(kService)); });
}

void LocalReview::OpenStorePage(std::string_view applicationId) {
  Record(kService, "store_page", {{"applicationId", std::string(applicationId)}});
}

}  // namespace sandbox
