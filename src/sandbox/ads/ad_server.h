#pragma once

#include <functional>
#include <string>

#include "ads/core/ad_types.h"

// What the two networks of the sandbox have in common.
namespace sandbox {

class TestAd;

/// Their section of the settings.
inline constexpr char kAdsSection[] = "ads";

/// Answers later, if at all: with an empty text if there is an ad for that unit, else with the reason.
void RequestAd(ads::AdMediation network, ads::AdType format, const std::string& unitId,
               std::function<void(const std::string& error)> answer);
/// Null if the ad cannot be shown.
TestAd* ShowAd(ads::AdMediation network, ads::AdType format, const std::string& unitId);
void RecordImpression(ads::AdMediation network, ads::AdType format, const std::string& unitId);
void RecordClick(ads::AdMediation network, ads::AdType format, const std::string& unitId);
/// What one impression earns, in US dollars.
double RevenueOf(ads::AdType format);

}  // namespace sandbox
