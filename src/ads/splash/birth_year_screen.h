#pragma once

#include "ads/splash/splash_progress.h"
#include "engine/scene/routine.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace ads {

/// Asks for the player's year of birth, and for consent to personalised ads.
class BirthYearScreen : public engine::Object {
 public:
  /// True until a year has been confirmed on some launch.
  static bool IsDue();

  /// Wires the widgets and shows no year yet.
  void Prepare();
  /// Ends when the screen has been left alone for that long. A chosen year can be confirmed in the last seconds.
  engine::Routine CountDown(float seconds, SplashProgress progress);

  void Describe(engine::Fields& fields);

  engine::Event<> yearChosen;
  engine::Event<> confirmed;

 private:
  void PreparePrivacyLink();
  void Step(int years);
  void SetYearSelected(int year);
  void ShowYears();
  void SetConsentIsOn(bool isOn);
  void Confirm();
  bool WasTouched() const { return _tempAge != 0; }

  engine::Ref<engine::Button> _yearPrevButton;
  engine::Ref<engine::Label> _yearPrevButtonContent;
  engine::Ref<engine::Button> _yearNextButton;
  engine::Ref<engine::Label> _yearNextButtonContent;
  engine::Ref<engine::Label> _yearSelectContent;
  engine::Ref<engine::Button> _yearConfirmButton;
  engine::Ref<engine::Node> _consentNotice;
  engine::Ref<engine::Toggle> _igreeToogle;
  engine::Ref<engine::Button> _privacyPolicyButton;

  int _yearSelected = 0;
  int _tempAge = 0;  ///< What the last tap on a year asked for, whether or not it was accepted.
};

}  // namespace ads
