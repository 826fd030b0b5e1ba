/*
 * Runs a medium rectangle as a full panel: fade in, load if no ad is ready, count down, then let
 * the player close it. `_opening` marks the time from `Show` to the start of the fade-out, and
 * through `IsWanted` it also decides whether an arriving ad appears. Every accepted request ends
 * in `FadeOut`, which gives the answer once the panel is gone.
 */
#include "ads/networks/admob/admob_mrec_inter.h"

#include <cmath>

#include "ads/context/ads_context.h"
#include "engine/input/input_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/localisation/sl.h"

namespace ads {
namespace {

using framework::Sl;

// Seconds.
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.125f;

// With a count of 5, 3.5 seconds in leaves 5 - 3 = 2 and shows the number; from 4 seconds on it
// leaves 1 and shows the thanks.
std::string CountDownText(int seconds) {
  return seconds <= 1 ? Sl::GetValue("Thanks for watching") : Sl::Format("{0} seconds remaining", seconds);
}

}  // namespace

void AdmobMrecInter::CheckToShow(AdRequest request, int timeClose) {
  if (_content->GetNode().IsActiveSelf()) return Answer(request.callback, AdEvent::ShowNotAvailable, _status.type);
  _status.placement = request.placement;
  _status.item = request.item;
  _timeEnableClose = timeClose;
  _timeEnableCloseStatus->SetText(Sl::GetValue("AD is loading..."));
  _closeButton->GetNode().SetActive(false);
  _onShowSuccess = std::move(request.callback);
  StartRoutine(Show());
}

engine::Routine AdmobMrecInter::Show() {
  engine::Slot<engine::InputState>().WithholdKeys(&_opening.emplace());
  _content->SetAlpha(0);
  _content->GetNode().SetActive(true);
  engine::TweenAlpha(*_content, 1, kFadeIn).Unscaled();
  if (IsCanShowAd()) {
    co_await engine::RealSeconds(kFadeIn);
  } else {
    // No callback and no unit id: the id comes from the rotation, and the wait lasts 5 seconds at
    // most.
    const UnitLoad load;
    co_await IELoadAd(load);
  }

  if (!IsCanShowAd()) {
    _status.Set(AdEvent::ShowNotAvailable);
    co_return FadeOut(AdEvent::ShowNotAvailable);
  }
  AdsContext::PauseApp(true);
  co_await ShowAdAndCountdownToClose();
}

engine::Routine AdmobMrecInter::ShowAdAndCountdownToClose() {
  ShowAd();
  for (const Stopwatch watch; watch.Seconds() < float(_timeEnableClose);) {
    _timeEnableCloseStatus->SetText(CountDownText(_timeEnableClose - int(watch.Seconds())));
    co_await engine::NextFrame();
  }
  _timeEnableCloseStatus->SetText(CountDownText(0));
  _status.Set(AdEvent::ShowSuccess);
  _closeButton->GetNode().SetActive(true);
}

void AdmobMrecInter::Close() {
  if (!_opening) return;
  // Read before `HideAd`, which sets the status to `Close`.
  const AdEvent answer = _status.Is(AdEvent::ShowSuccess) ? AdEvent::ShowSuccess : AdEvent::Close;
  StopAllRoutines();
  HideAd();
  FadeOut(answer);
}

void AdmobMrecInter::FadeOut(AdEvent answer) {
  _opening.reset();
  engine::TweenAlpha(*_content, 0, kFadeOut).Unscaled().OwnedBy(this).OnComplete([this, answer] {
    // `ShowNotAvailable` comes from `Show` before it has paused the app, so there is nothing to
    // resume.
    if (answer != AdEvent::ShowNotAvailable) AdsContext::PauseApp(false);
    _content->GetNode().SetActive(false);
    AnswerOnce(_onShowSuccess, answer, _status.type);
  });
}

void AdmobMrecInter::Describe(engine::Fields& fields) {
  AdmobMrec::Describe(fields);
  fields.Add("content", _content);
  fields.Add("timeEnableCloseStatus", _timeEnableCloseStatus);
  fields.Add("closeButton", _closeButton);
}

// The content must start inactive, because `CheckToShow` refuses requests while it is active.
void AdmobMrecInter::Awake() {
  _content->GetNode().SetActive(false);
  _closeButton->onClick.Subscribe(this, &AdmobMrecInter::Close);
}

}  // namespace ads
