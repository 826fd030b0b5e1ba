#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace framework {
class UIAnim;
}

namespace services {

/// Asks for a rating after enough rides and goals: once in a run at most, twice in all with the default settings, and
/// never after the player has rated. Whoever declines is asked for feedback.
class PopupReview : public engine::Component {
 public:
  static void StartService();
  static constexpr int kNever = -1;

  static engine::Ref<PopupReview>& Instance();

  static bool IsRated();
  static void SetIsRated(bool isRated);
  /// The `totalComplete` at which it is offered next, or `kNever`.
  static int CountWinToShow();
  static void SetCountWinToShow(int count);
  /// It has been offered in this run.
  static bool IsShowed();

  static bool IsTimeToShow();
  static void CheckToShow();
  /// Does nothing without a popup in the scene.
  static void Show();

  /// The rate button. If the store's own prompt fails, its page for the game is opened; either counts as rated.
  void Submit();
  /// The close button.
  void Hide();
  /// Runs the store's prompt, and tells whether it could.
  engine::Routine RequestReview(std::function<void(bool)> onCompleted);

  void Describe(engine::Fields& fields) override;
  void Awake() override { Instance() = this; }
  void Start() override;

 private:
  static constexpr int kDefaultWinToShow = 3;

  void OnReviewCompleted(bool success);

  engine::Ref<framework::UIAnim> _anim;
  engine::Ref<engine::Button> _submitButton;
  engine::Ref<engine::Button> _closeButton;
  std::string _androidAppId;
  std::string _iphoneAppId;
  int _winToShow = kDefaultWinToShow;  ///< Completions before the first offer, and between offers.
  int _winToShowStep = 3;              ///< The offers end at this multiple of that.
  std::function<void()> _actionOnRate;
  std::function<void()> _actionOnClose;
};

}  // namespace services
