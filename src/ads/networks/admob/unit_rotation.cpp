/*
 * Turns a configured unit id into the one to request, reading the test setting afresh on each
 * call, so a change applies from the next load.
 */
#include "ads/networks/admob/unit_rotation.h"

#include "ads/context/ads_context.h"
#include "ads/core/log_text.h"
#include "ads/settings/ads_settings.h"

namespace ads {
namespace {

const char* TestUnit(AdType format) {
  switch (format) {
    case AdType::Inter:
      return kIsApple ? "4411468910" : "1033173712";
    case AdType::Reward:
      return kIsIPhone ? "1712485313" : "5224354917";
    case AdType::InterReward:
      return kIsIPhone ? "6978759866" : "5354046379";
    case AdType::AppOpen:
      return kIsApple ? "5662855259" : "3419835294";
    default:
      return kIsIPhone ? "2934735716" : "6300978111";
  }
}

bool UsesTestIds() { return AdsContext::SettingsAds().useAdmobTestAdUnitId; }

}  // namespace

// With test ids on, `id` is ignored, so even an empty one gives a usable result; otherwise an
// empty or blank `id` comes back empty.
std::string AdmobUnitId(AdType format, std::string_view id) {
  if (UsesTestIds()) return fmt::format("ca-app-pub-3940256099942544/{}", TestUnit(format));
  return std::string(engine::Trim(id));
}

std::string TestIdsRemark() { return fmt::format(" Settings.useAdmobTestAdUnitId: {}", Spelled(UsesTestIds())); }

}  // namespace ads
