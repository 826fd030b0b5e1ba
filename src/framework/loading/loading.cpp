/*
 * Runs a scene change as a chain of tween callbacks: Cover fades the overlay in, the load runs
 * once that fade completes, and Hide then waits and fades it out. The overlay's active flag is the
 * state that both ends check, so it has to stay set until the fade out completes. Through the
 * hooks the music is lowered as the overlay comes and restored as it goes.
 */
#include "framework/loading/loading.h"

#include "engine/animation/tween.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/ui/canvas_group.h"

namespace framework {
namespace {

constexpr float kCoveredMusicVolume = 0.2f;

engine::Ref<Loading>& Overlay() { return engine::Singleton<Loading>(); }

}  // namespace

Loading::Hooks& Loading::GetHooks() { return engine::Slot<Hooks>(); }

bool Loading::IsVisible() { return Overlay() && Overlay()->GetNode().IsActiveSelf(); }

float Loading::FadeTime() { return Overlay() ? Overlay()->_fadeTime : 0; }

void Loading::Load(std::string sceneName, Action callback) {
  // The name and the callback are captured by value, because the lambda runs after this call has
  // returned.
  Cover([sceneName, callback] {
    engine::Scenes::Load(sceneName);
    GetHooks().logEvent.Raise("scene_" + sceneName);
    // Only a scene called "Menu" sends "Main" as well. None is called so now, and "1_Menu" does not send it.
    if (sceneName == "Menu") GetHooks().logEvent.Raise("Main");
    if (callback) callback();
  });
}

void Loading::Load(int buildIndex, Action callback) {
  Cover([buildIndex, callback] {
    engine::Scenes::Load(buildIndex);
    if (callback) callback();
  });
}

void Loading::Cover(Action load) {
  if (IsVisible()) return;
  engine::Guarded("the rescan of stored files", [] { GetHooks().rescan.Raise(); });
  // The overlay must exist before FadeTime is read below, which gives 0 without one.
  if (!Overlay()) {
    Overlay() = &engine::Template::Load("Loading").Instantiate<Loading>();
    Overlay()->_canvasGroup = &Overlay()->RequireComponent<engine::CanvasGroup>();
    engine::Scenes::KeepAcrossLoads(Overlay()->GetNode());
  }

  engine::CanvasGroup& group = *Overlay()->_canvasGroup;
  engine::Tweens::Kill(&group);
  group.SetAlpha(0);
  group.GetNode().SetActive(true);
  engine::TweenAlpha(group, 1, FadeTime()).Unscaled().OnComplete([load] {
    engine::Guarded("a scene change", load);  // Whatever happens, the overlay must go again.
    Hide();
  });
  GetHooks().setMusicVolume.Raise(kCoveredMusicVolume, FadeTime());
}

void Loading::Hide() {
  if (!IsVisible()) return;
  engine::CanvasGroup& group = *Overlay()->_canvasGroup;
  // A repeated call replaces the pending fade out, so the delay starts again.
  engine::Tweens::Kill(&group);
  engine::TweenAlpha(group, 0, FadeTime())
      .Delayed(Overlay()->_hideDelayTime)
      .Unscaled()
      .OnStart([] { GetHooks().setMusicVolume.Raise(1, FadeTime()); })
      .OnComplete([&group] { group.GetNode().SetActive(false); });
}

void Loading::StartService() { engine::StartSlot<Hooks>(); }

}  // namespace framework
