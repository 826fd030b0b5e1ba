/*
 * Shows one notice at a time on a toast that registers itself in Awake. The static calls find that
 * toast, set its spinner and queue the work on the main thread, where a routine fades the notice
 * in, counts it down and hides it. The seconds left are shared between the routine and Hide, which
 * ends a countdown by setting them to zero.
 */
#include "ads/notices/ads_toast.h"

#include "ads/core/ad_pause.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/text.h"
#include "engine/scene/singleton.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace ads {
namespace {

// Seconds.
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.125f;

// Null until a toast has woken, so callers have to check the result.
AdsToast* Live() {
  if (!AdsToast::Instance()) engine::LogWarning("AdsToast NULL");
  return AdsToast::Instance();
}

}  // namespace

engine::Ref<AdsToast>& AdsToast::Instance() { return engine::Singleton<AdsToast>(); }

void AdsToast::ShowNotice(std::string message, float seconds) { Present(std::move(message), seconds, false); }

void AdsToast::ShowLoading(std::string message, float seconds) { Present(std::move(message), seconds, true); }

void AdsToast::HideLoading() {
  if (AdsToast* toast = Live()) toast->Hide();
}

void AdsToast::Present(std::string message, float seconds, bool isLoading) {
  AdsToast* toast = Live();
  if (!toast) return;
  if (toast->_loadingObject) toast->_loadingObject->SetActive(isLoading);
  toast->Show(std::move(message), seconds);
}

void AdsToast::Show(std::string message, float seconds) {
  // An empty message leaves the text and the countdown of the current notice as they are.
  if (message.empty()) return;
  engine::RunOnMainThread(engine::WhileAlive(this, [=, this] {
    StopAllRoutines();  // The notice that was up counts down no more.
    StartRoutine(Appear(message, seconds));
  }));
}

engine::Routine AdsToast::Appear(std::string message, float seconds) {
  // Set before the waits, so that a Hide during them can zero it. AutoHide then skips its loop and
  // hides at once.
  _elapsedTime = seconds;
  co_await engine::EndOfFrame();
  engine::Tweens::Kill(_canvasGroup);  // A fade-out would switch the new notice off when it ends.
  _content->SetActive(true);
  if (_message) _message->SetText(_isToUpperCase ? engine::ToUpper(message) : message);
  co_await engine::EndOfFrame();
  engine::TweenAlpha(*_canvasGroup, 1, kFadeIn).Unscaled();
  co_await AutoHide();
}

engine::Routine AdsToast::AutoHide() {
  while (_elapsedTime > 0) {
    const float step = AdPause::DeltaTime();
    _elapsedTime -= step;
    // The step is divided by the time left after it, so the bar speeds up: from 2 seconds, a step
    // of 0.5 leaves 1.5 and adds 0.33, and the next leaves 1 and adds 0.5. The check keeps the
    // divisor above zero.
    if (_loadingSlider && _elapsedTime > 0) _loadingSlider->SetValue(_loadingSlider->Value() + step / _elapsedTime);
    co_await engine::NextFrame();
  }
  Hide();
}

void AdsToast::Hide() {
  _elapsedTime = 0;  // Also ends a notice that has yet to appear.
  if (!_content->IsActiveSelf()) return;
  engine::TweenAlpha(*_canvasGroup, 0, kFadeOut).Unscaled().OwnedBy(this).OnComplete([this] {
    // Reset at the end of the fade, so the bar does not jump back while it can still be seen.
    if (_loadingSlider) _loadingSlider->SetValue(0);
    _content->SetActive(false);
  });
}

void AdsToast::Describe(engine::Fields& fields) {
  fields.Add("content", _content);
  fields.Add("canvasGroup", _canvasGroup);
  fields.Add("loadingObject", _loadingObject);
  fields.Add("message", _message);
  fields.Add("isToUpperCase", _isToUpperCase);
  fields.Add("loadingSlider", _loadingSlider);
}

void AdsToast::Awake() {
  Instance() = this;
  if (!_content) _content = GetNode().Children().at(0);
  // Needs the content to be settled first, as the group is taken from it or added to it.
  if (!_canvasGroup) _canvasGroup = &_content->GetOrAddComponent<engine::CanvasGroup>();
  _canvasGroup->SetAlpha(0);
  _content->SetActive(false);
  if (_loadingSlider) _loadingSlider->SetValue(0);
}

}  // namespace ads
