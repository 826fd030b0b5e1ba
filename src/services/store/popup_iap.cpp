/*
 * Keeps a shared reference to the shop popup, set when it wakes, so that Show can open it from
 * anywhere.
 */
#include "services/store/popup_iap.h"

#include "engine/scene/singleton.h"
#include "framework/panels/ui_anim.h"
#include "services/popups/popup_hooks.h"

namespace services {

engine::Ref<PopupIAP>& PopupIAP::Instance() { return engine::Singleton<PopupIAP>(); }

void PopupIAP::Show() {
  if (Instance()) Instance()->_anim->Show();
}

void PopupIAP::Describe(engine::Fields& fields) { fields.Add("anim", _anim); }

void PopupIAP::Awake() {
  if (!_anim) _anim = &RequireComponent<framework::UIAnim>();
  // Reaching IsShow raises hideMrec, which asks for the rectangle ad to go.
  _anim->OnAnimStatusChanged.Subscribe(this, [](framework::UIAnimStatus status) {
    if (status == framework::UIAnimStatus::IsShow) PopupHooks::Get().hideMrec.Raise();
  });
  Instance() = this;
}

}  // namespace services
