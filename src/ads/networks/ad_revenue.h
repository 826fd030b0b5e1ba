#pragma once

#include <string>

namespace ads {

struct AdValue;
struct MaxAdInfo;

/// Passes on what paid impressions have earned. Implausible sums are only logged.
class AdRevenue {
 public:
  static void StartService();
  /// To analytics and attribution.
  static void LogImpressionData(const MaxAdInfo& info);
  /// To attribution alone: AdMob tells analytics by itself.
  static void LogImpressionData(const AdValue& value, const std::string& adUnitId);
};

}  // namespace ads
