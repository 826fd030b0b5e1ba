/*
 * Shows the feedback popup and sends what the player typed as an analytics event. ShowFeedback
 * passes to the scene's instance, Feedback shows the popup and wires the submit button, and
 * SubmitFeedback sends the text and hides the popup again.
 */
#include "services/rating/popup_feedback.h"

#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "framework/panels/ui_anim.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk/sdk.h"

namespace services {
namespace {

/// Past `FirebaseManager`, whose rules for names would mangle a sentence.
void Send(const std::string& content) {
  Sdk<AnalyticsSdk>().LogEvent("feedback", {{"appBundleID", engine::Application::Identifier()},
                                            {"platform", Sdk<DeviceSdk>().PlatformName()},
                                            {"content", content}});
}

}  // namespace

engine::Ref<PopupFeedback>& PopupFeedback::Instance() { return engine::Singleton<PopupFeedback>(); }

void PopupFeedback::ShowFeedback(int star) {
  if (Instance()) Instance()->Feedback(star);
}

void PopupFeedback::Feedback(int star) {
  _anim->Show([this, star] {
    _contentFeedback->SetText("");
    _submitFeedbackButton->SetInteractable(true);
    // The popup is reused, so the handler of the last opening has to go first. Otherwise a second
    // opening would leave two handlers, and one press would submit twice.
    _submitFeedbackButton->onClick.Clear();
    _submitFeedbackButton->onClick.Subscribe(this, [this, star] { SubmitFeedback(star); });
  });
}

void PopupFeedback::SubmitFeedback(int /*star*/) {
  _submitFeedbackButton->SetInteractable(false);
  const std::string& content = _contentFeedback->Text();
  // Sdk throws when nothing provides the service, so the sending is guarded, while hiding the
  // popup stays outside the guard.
  if (!content.empty()) engine::Guarded("the feedback", [&content] { Send(content); });
  _anim->Hide();
}

void PopupFeedback::Hide() {
  if (_anim->Status() == framework::UIAnimStatus::IsShow) _anim->Hide();
}

void PopupFeedback::Describe(engine::Fields& fields) {
  fields.Add("anim", _anim);
  fields.Add("contentFeedback", _contentFeedback);
  fields.Add("submitFeedbackButton", _submitFeedbackButton);
  fields.AddCall("Hide", this, &PopupFeedback::Hide);
}

}  // namespace services
