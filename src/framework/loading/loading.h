#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace framework {

/// Changes the scene behind an overlay that fades in, covers the switch and fades out. The overlay is the template
/// "Loading"; it is made on first use and lasts for the run.
class Loading : public engine::Component {
 public:
  static void StartService();
  using Action = std::function<void()>;

  /// What a scene change asks of the rest of the game.
  struct Hooks {
    /// Before each load, to bring the lists of stored files up to date. A failure is logged and the load goes on.
    engine::Event<> rescan;
    /// The share of its base volume that the music is to have, and the seconds to get there.
    engine::Event<float, float> setMusicVolume;
    /// The name of an analytics event.
    engine::Event<const std::string&> logEvent;
  };
  static Hooks& GetHooks();

  /// Dropped while the overlay is visible. `callback` runs just before the new scene replaces the old one.
  static void Load(std::string sceneName, Action callback = {});
  static void Load(int buildIndex, Action callback = {});
  /// Starts the delayed fade out, as every load does by itself.
  static void Hide();

  /// From the start of the fade in to the end of the fade out.
  static bool IsVisible();
  /// Seconds; 0 until the first load.
  static float FadeTime();

  void Describe(engine::Fields& fields) override {
    fields.Add("fadeTime", _fadeTime);
    fields.Add("hideDelayTime", _hideDelayTime);
  }

 private:
  static void Cover(Action load);

  engine::CanvasGroup* _canvasGroup = nullptr;
  float _fadeTime = 0.25f;
  float _hideDelayTime = 0.5f;  ///< Seconds for which the new scene stays fully covered.
};

}  // namespace framework
