#pragma once

#include "services/sdk/review_sdk.h"

namespace sandbox {

/// Shows nothing, which a real store is also free to do.
class LocalReview : public services::ReviewSdk {
 public:
  void RequestReviewFlow(std::function<void(services::ReviewError, const std::string&)> answer) override;
  void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(bool)> done) override;
  void OpenStorePage(std::string_view applicationId) override;
};

}  // namespace sandbox
