/*
 * Queues each change of the bar and the status line for the main thread, with copies of the
 * widgets and values, so the queued work does not use this object.
 */
#include "ads/splash/splash_progress.h"

#include "engine/core/main_thread.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/localisation/sl.h"

namespace ads {

void SplashProgress::SetProcess(float value, float durationTime) const {
  engine::RunOnMainThread([bar = _processLoading, value, durationTime] {
    if (!bar) return;
    // An earlier move that was still running would go on writing its own values to the bar.
    engine::Tweens::Kill(bar);
    if (durationTime <= 0) return bar->SetValue(value);
    // Unscaled, so the bar keeps its pace whatever the game's time scale.
    engine::TweenValue(bar, bar->Value(), value, durationTime, [bar](float now) { bar->SetValue(now); }).Unscaled();
  });
}

void SplashProgress::SetStatusText(std::string text) const {
  engine::RunOnMainThread([label = _textStatus, shown = _isToUpperCase ? engine::ToUpper(text) : text] {
    if (label && label->IsActiveAndEnabled()) label->SetText(shown);
  });
}

void SplashProgress::Say(std::string_view key) const { SetStatusText(framework::Sl::GetValue(key)); }

void SplashProgress::Describe(engine::Fields& fields) {
  fields.Add("processLoading", _processLoading);
  fields.Add("textStatus", _textStatus);
  fields.Add("isToUpperCase", _isToUpperCase);
}

}  // namespace ads
