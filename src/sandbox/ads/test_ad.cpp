/*
 * Runs the one full-screen test card. Open fills its labels and starts one of two routines, for
 * rewarded or for other formats, and both leave the countdown to Run. A rewarded card reports its
 * reward when the countdown is over, and every card ends through Close, by the button or, for a
 * bumper, by itself.
 */
#include "sandbox/ads/test_ad.h"

#include <cmath>

#include "ads/core/ad_pause.h"
#include "engine/assets/template.h"
#include "engine/input/input_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/localisation/sl.h"

namespace sandbox {
namespace {

using ads::AdType;
using framework::Sl;

// Seconds.
constexpr float kTimeToClose = 1;
constexpr float kTimeToReward = 3;
constexpr float kBumperLength = 3;

}  // namespace

std::string FormatCaption(AdType format) {
  switch (format) {
    case AdType::Reward:
      return Sl::GetValue("Rewarded video");
    case AdType::InterReward:
      return Sl::GetValue("Rewarded interstitial");
    case AdType::AppOpen:
      return Sl::GetValue("App-open ad");
    case AdType::Banner:
      return Sl::GetValue("Banner");
    case AdType::Mrec:
      return Sl::GetValue("Medium rectangle");
    default:
      return Sl::GetValue("Interstitial");
  }
}

TestAd* TestAd::Open(ads::AdMediation network, AdType format, const std::string& unitId) {
  engine::Ref<TestAd>& ad = engine::Singleton<TestAd>();
  // The singleton slot is what keeps two cards from being open at once.
  if (ad) return nullptr;
  ad = &engine::Template::Load("Sandbox/TestAd").Instantiate<TestAd>();
  engine::Scenes::KeepAcrossLoads(ad->GetNode());
  engine::Slot<engine::InputState>().WithholdKeys(ad.Get());
  ad->_format->SetText(FormatCaption(format));
  ad->_source->SetText(engine::EnumName(network));
  ad->_closeButton->onClick.Subscribe(ad.Get(), &TestAd::Close);
  const bool pays = format == AdType::Reward || format == AdType::InterReward;
  // The match is case-sensitive, and only the formats without a reward look for it:
  // "home_bumper_1" ends by itself, "home_Bumper" does not.
  ad->StartRoutine(pays ? ad->PlayRewarded() : ad->PlayInterstitial(unitId.find("bumper") != std::string::npos));
  return ad;
}

// The close button stays usable during the countdown. Closing early stops this routine, so no
// reward is raised.
engine::Routine TestAd::PlayRewarded() {
  co_await Run(kTimeToReward, "Reward in {0} s");
  _status->SetText(Sl::GetValue("Reward earned"));
  rewarded.Raise();
}

engine::Routine TestAd::PlayInterstitial(bool endsByItself) {
  _closeButton->GetNode().SetActive(false);
  // The delay is unscaled, so the button also appears while the game's time stands still. A bumper
  // can thus be closed after 1 second, before its 3 are over.
  engine::CallAfter(this, kTimeToClose, [this] { _closeButton->GetNode().SetActive(true); }).Unscaled();
  co_await Run(endsByItself ? kBumperLength : kTimeToClose, endsByItself ? "Ends in {0} s" : "Skip in {0} s");
  _status->SetText(Sl::GetValue("Thanks for watching"));
  if (endsByItself) Close();
}

engine::Routine TestAd::Run(float seconds, std::string_view statusKey) {
  for (const ads::Stopwatch watch; watch.Seconds() < seconds;) {
    // Rounded up, so that the number reaches zero only with the end: 1.2 seconds into 3, the text
    // says 2 and the bar is at 0.4.
    _status->SetText(Sl::Format(statusKey, int(std::ceil(seconds - watch.Seconds()))));
    _progress->SetFillAmount(watch.Seconds() / seconds);
    co_await engine::NextFrame();
  }
  // The last frame of the loop leaves the bar just short of full.
  _progress->SetFillAmount(1);
}

void TestAd::Close() {
  // Stops the countdown first, so that neither a reward nor a bumper's own ending can follow the
  // closing.
  StopAllRoutines();
  GetNode().SetActive(false);
  GetNode().Destroy();
  closed.Raise();
}

// Nothing else here assigns these members, and Open uses them right after instantiating, so the
// template has to supply them under these names.
void TestAd::Describe(engine::Fields& fields) {
  fields.Add("format", _format);
  fields.Add("source", _source);
  fields.Add("status", _status);
  fields.Add("progress", _progress);
  fields.Add("closeButton", _closeButton);
}

}  // namespace sandbox
