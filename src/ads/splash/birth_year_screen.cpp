/*
 * Lets the player step to a year of birth and stores it, along with the consent to personalised
 * ads. A tap runs through Step and SetYearSelected, which checks the age and raises yearChosen.
 * CountDown reveals the confirm button near its end, and Confirm stores the year and raises
 * confirmed. They share _tempAge, where 0 means that no year has been tapped yet. Consent is
 * stored by the taps on a year and by the toggle, not by Confirm.
 */
#include "ads/splash/birth_year_screen.h"

#include "ads/core/ad_pause.h"
#include "ads/facade/ads_manager.h"
#include "ads/networks/max/max_helper.h"
#include "ads/settings/ads_settings.h"
#include "engine/core/date_time.h"
#include "engine/runtime/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/localisation/sl.h"
#include "services/analytics/firebase_manager.h"

namespace ads {
namespace {

using engine::Preferences;
using services::FirebaseManager;

// The value under this key is the number of confirmations. Another key would make the screen due
// again for players who have already answered.
constexpr char kConfirmationsKey[] = "isShowBanner";
constexpr char kThanks[] = "Thanks for choosing our game!";

constexpr int kFirstAge = 16;
constexpr int kYoungest = 9;
constexpr int kOldest = 59;

// Seconds.
constexpr float kBreath = 0.25f;
constexpr float kPromptFrom = 10;
constexpr float kConfirmFrom = 5;

int ThisYear() { return engine::DateTime::Now().ToCalendar().year; }

}  // namespace

bool BirthYearScreen::IsDue() { return Preferences::GetInt(kConfirmationsKey) == 0; }

void BirthYearScreen::Prepare() {
  PreparePrivacyLink();
  _yearSelected = ThisYear() - kFirstAge;
  ShowYears();
  _yearConfirmButton->GetNode().SetActive(false);
  _yearPrevButton->onClick.Subscribe(this, [this] { Step(-1); });
  _yearNextButton->onClick.Subscribe(this, [this] { Step(1); });
  _yearConfirmButton->onClick.Subscribe(this, &BirthYearScreen::Confirm);
  // The toggle is optional, so wiring that does not depend on it has to stand above this return.
  if (!_igreeToogle) return;
  _igreeToogle->SetIsOnWithoutNotify(false);
  _igreeToogle->onValueChanged.Subscribe(this, &BirthYearScreen::SetConsentIsOn);
}

void BirthYearScreen::PreparePrivacyLink() {
  if (!_privacyPolicyButton) return;
  const std::string& url = AdsManager::SettingsAds().PrivacyPolicyUrl();
  // Without an address the whole notice is hidden, and the button gets no handler.
  if (url.empty()) return _consentNotice->SetActive(false);
  _privacyPolicyButton->onClick.Subscribe(this, [url] {
    engine::Application::OpenUrl(url);
    FirebaseManager::LogEvent("year_confirm_click_none");
  });
}

engine::Routine BirthYearScreen::CountDown(float seconds, SplashProgress progress) {
  AdsManager::Log("DOAutoCloseAndLoadGame");
  co_await engine::RealSeconds(kBreath);
  // A countdown of 30 seconds shows the thanks for about 20, the prompt for the next 5, and the
  // closing seconds for the last 5.
  for (const Stopwatch watch; watch.Seconds() < seconds;) {
    const float remaining = seconds - watch.Seconds();
    if (remaining <= kConfirmFrom) {
      progress.SetStatusText(framework::Sl::Format("Auto close and show later in {0}s", engine::RoundToInt(remaining)));
    } else {
      progress.Say(remaining <= kPromptFrom ? "Choose your birthday year!" : kThanks);
    }
    // Worked out anew each frame, so a year has to be tapped before the button can appear.
    _yearConfirmButton->GetNode().SetActive(remaining <= kConfirmFrom && WasTouched());
    co_await engine::NextFrame();
  }
  progress.Say(kThanks);
  co_await engine::RealSeconds(kBreath);
  if (!WasTouched()) FirebaseManager::LogEvent("year_confirm_auto_close");
}

void BirthYearScreen::Step(int years) {
  SetYearSelected(_yearSelected + years);
  SetConsentIsOn(true);
}

void BirthYearScreen::SetYearSelected(int year) {
  _tempAge = ThisYear() - year;
  // The limits themselves leave the buttons on. At 59 a tap on the previous year asks for 60,
  // which is refused and turns that button off. The next year then asks for 58, counted from the
  // year kept, and turns it on again.
  _yearPrevButton->SetInteractable(_tempAge <= kOldest);
  _yearNextButton->SetInteractable(_tempAge >= kYoungest);
  if (_tempAge < kYoungest || _tempAge > kOldest) {
    engine::LogError("Age Select too {} {}", _tempAge < kYoungest ? "small" : "old", _tempAge);
    // A refused year leaves _yearSelected and the labels as they were, and does not restart the
    // countdown.
    return _yearConfirmButton->GetNode().SetActive(false);
  }
  AdsManager::Log("Age Select {}", _tempAge);
  _yearSelected = year;
  ShowYears();
  // Raised last, because the splash restarts its routines on it and the new year should be in
  // place by then.
  yearChosen.Raise();
}

void BirthYearScreen::ShowYears() {
  _yearPrevButtonContent->SetText(std::to_string(_yearSelected - 1));
  _yearNextButtonContent->SetText(std::to_string(_yearSelected + 1));
  // The year in the middle stays dashed until the first tap, while its neighbours already show:
  // with 2009 preset, 2008 and 2010.
  _yearSelectContent->SetText(WasTouched() ? std::to_string(_yearSelected) : "- - - -");
}

void BirthYearScreen::SetConsentIsOn(bool isOn) {
  // Setting the toggle with a notification would call this method again through onValueChanged.
  if (_igreeToogle) _igreeToogle->SetIsOnWithoutNotify(isOn);
  Preferences::SetInt(kConsentKey, isOn);
  Preferences::Flush();
}

void BirthYearScreen::Confirm() {
  _yearConfirmButton->GetNode().SetActive(false);
  if (WasTouched()) {
    FirebaseManager::LogEvent("year_confirm_click", {{"age", _yearSelected}});
    Preferences::SetInt("yearSelected", _yearSelected);
    // From here on IsDue is false, on later launches too.
    Preferences::SetInt(kConfirmationsKey, Preferences::GetInt(kConfirmationsKey) + 1);
    Preferences::Flush();
  } else {
    FirebaseManager::LogEvent("year_confirm_click_none");
  }
  confirmed.Raise();
}

void BirthYearScreen::Describe(engine::Fields& fields) {
  fields.Add("yearPrevButton", _yearPrevButton);
  fields.Add("yearPrevButtonContent", _yearPrevButtonContent);
  fields.Add("yearNextButton", _yearNextButton);
  fields.Add("yearNextButtonContent", _yearNextButtonContent);
  fields.Add("yearSelectContent", _yearSelectContent);
  fields.Add("yearConfirmButton", _yearConfirmButton);
  fields.Add("consentNotice", _consentNotice);
  fields.Add("igreeToogle", _igreeToogle);
  fields.Add("privacyPolicyButton", _privacyPolicyButton);
}

}  // namespace ads
