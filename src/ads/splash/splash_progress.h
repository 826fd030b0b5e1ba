#pragma once

#include <string>

#include "engine/scene/fields.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace ads {

/// Where the splash's bar stands at the end of each stage, from 0 to 1.
namespace splash_bar {
inline constexpr float kServicesStarted = 0.25f;
inline constexpr float kRectangleLoaded = 0.5f;
inline constexpr float kInterstitialLoaded = 0.75f;  ///< Also where a launch without ads waits.
inline constexpr float kNetworksStarted = 0.85f;
inline constexpr float kSceneLoaded = 0.9f;
inline constexpr float kSceneActive = 1;
}  // namespace splash_bar

/// The splash's bar and status line. Both are set through the main-thread queue, in the order of the calls.
class SplashProgress {
 public:
  /// Moves the bar to `value`, from 0 to 1, over that many seconds.
  void SetProcess(float value, float durationTime) const;
  void SetStatusText(std::string text) const;
  /// The same with the text of that key.
  void Say(std::string_view key) const;

  void Describe(engine::Fields& fields);

 private:
  engine::Ref<engine::Slider> _processLoading;
  engine::Ref<engine::Label> _textStatus;
  bool _isToUpperCase = false;
};

}  // namespace ads
