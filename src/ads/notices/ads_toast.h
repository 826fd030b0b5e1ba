#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Label;
class Slider;
}  // namespace engine

namespace ads {

/// Tells the player what the ads are doing. A notice counts real seconds, and stands still while an ad is on.
class AdsToast : public engine::Component {
 public:
  /// The one that woke last.
  static engine::Ref<AdsToast>& Instance();
  static void ShowNotice(std::string message, float seconds);
  /// A notice with a spinner.
  static void ShowLoading(std::string message, float seconds);
  static void HideLoading();

  /// Replaces the notice that is up. It only queues its work, so any thread may call it.
  void Show(std::string message, float seconds);
  void Hide();

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  static void Present(std::string message, float seconds, bool isLoading);
  engine::Routine Appear(std::string message, float seconds);
  engine::Routine AutoHide();

  engine::Ref<engine::Node> _content;  ///< By default the first child.
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Node> _loadingObject;
  engine::Ref<engine::Label> _message;
  bool _isToUpperCase = false;
  engine::Ref<engine::Slider> _loadingSlider;
  float _elapsedTime = 0;  ///< Seconds left.
};

}  // namespace ads
