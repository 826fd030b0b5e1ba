#pragma once

#include <vector>

#include "ads/core/ad_types.h"
#include "engine/core/log.h"

namespace data {
class GameConfig;
class UserData;
}  // namespace data

namespace engine {
class Object;
}

namespace ads {

class AdsSettings;

/// What every part of the ad layer reads of the run: the settings in force, the game's tunables and the player's
/// record, verbose logging and the pause. `AdsManager` extends it, so that the game asks the facade for the same.
class AdsContext {
 public:
  static void StartService();

  /// Throws if the asset is missing.
  static AdsSettings& SettingsAds();
  /// Replaces the settings. With null the asset is used again.
  static void SetSettingsAds(AdsSettings* settings);
  static const std::vector<AdMediation>& AdsNetwork();
  /// The first network listed, or `NONE`.
  static AdMediation DefaultMediation();
  // The data manager's records or, until those are loaded, stand-ins.
  static data::GameConfig& GameConfig();
  static data::UserData& UserData();
  /// The player is a VIP or has removed the ads. Rewarded videos stay on offer.
  static bool IsNotShowAds();

  /// Stops the game's time and sound, or sets both running again, with the next frame. From any thread.
  static void PauseApp(bool pause);

  /// Verbose logging, which follows the debug mode for as long as the facade lives.
  static bool IsDebug();
  // Written only while `IsDebug`. Errors and exceptions go straight to the engine's log.
  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... arguments) {
    if (IsDebug()) engine::Log(format, std::forward<Args>(arguments)...);
  }
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
    if (IsDebug()) engine::LogWarning(format, std::forward<Args>(arguments)...);
  }
  /// The screen's longer side over its shorter.
  static float ScreenRatio();

 protected:
  /// Verbose logging as long as `facade` lives, or until it is set again.
  static void SetIsDebug(const engine::Object& facade, bool isDebug);
};

}  // namespace ads
