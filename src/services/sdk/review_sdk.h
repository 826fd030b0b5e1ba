#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace services {

enum class ReviewError { NoError, RequestFailed, StoreNotFound };

/// The store's own rating prompt, which does not tell what the player made of it.
class ReviewSdk {
 public:
  virtual ~ReviewSdk() = default;

  /// `reviewInfo` is good for one `LaunchReviewFlow`.
  virtual void RequestReviewFlow(std::function<void(ReviewError, const std::string& reviewInfo)> answer) = 0;
  virtual void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(bool success)> done) = 0;
  virtual void OpenStorePage(std::string_view applicationId) = 0;
};

}  // namespace services
