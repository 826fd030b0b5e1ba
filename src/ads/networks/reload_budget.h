#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

#include "ads/core/ad_pause.h"

namespace ads {

/// The retries after failed loads, each waiting one step longer than the last.
struct ReloadBudget {
  /// Seconds.
  int NextDelay() const { return (count + 1) * step; }
  /// What the log says of the next retry, or that none will follow.
  std::string Remark() const {
    return count < max ? fmt::format("re-trying in {} seconds {}/{}", NextDelay(), count, max)
                       : fmt::format("no more retries {}/{}", count, max);
  }
  /// Does nothing once the retries are used up.
  void Retry(const engine::Object* owner, std::function<void()> load) {
    if (count >= max) return;
    AdPause::CallLater(owner, float(NextDelay()), std::move(load));
    ++count;
  }

  int step = 5;   ///< Seconds.
  int max = 3;    ///< Retries; the adapters take the settings' `autoReLoadMax`.
  int count = 0;  ///< Used since the last show or, for interstitials and videos, the last ad that loaded.
};

}  // namespace ads
