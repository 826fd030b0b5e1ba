#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/value.h"

namespace services {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  /// Whether analytics, remote configuration and messaging can work on this device. It answers on any thread, with
  /// nothing if the check could not be made.
  virtual void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> answer) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  /// Sent as it is. The values are whole numbers, fractions and texts.
  virtual void LogEvent(std::string_view name, const engine::Value::Members& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The events that the analytics service knows by itself.
namespace standard_event {
inline constexpr char kAdImpression[] = "ad_impression";
inline constexpr char kEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kLevelEnd[] = "level_end";
inline constexpr char kLevelStart[] = "level_start";
inline constexpr char kLevelUp[] = "level_up";
inline constexpr char kSpendVirtualCurrency[] = "spend_virtual_currency";
inline constexpr char kTutorialBegin[] = "tutorial_begin";
inline constexpr char kTutorialComplete[] = "tutorial_complete";
}  // namespace standard_event

namespace standard_parameter {
inline constexpr char kAdFormat[] = "ad_format";
inline constexpr char kAdPlatform[] = "ad_platform";
inline constexpr char kAdSource[] = "ad_source";
inline constexpr char kAdUnitName[] = "ad_unit_name";
inline constexpr char kCharacter[] = "character";
inline constexpr char kContent[] = "content";
inline constexpr char kCurrency[] = "currency";
inline constexpr char kLevel[] = "level";
inline constexpr char kLevelName[] = "level_name";
inline constexpr char kValue[] = "value";
inline constexpr char kVirtualCurrencyName[] = "virtual_currency_name";
}  // namespace standard_parameter

}  // namespace services
