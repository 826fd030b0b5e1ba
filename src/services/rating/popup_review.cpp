/*
 * Decides when to ask for a rating, and carries the player's answer through. CheckToShow compares
 * the completed total with a stored threshold, and Show moves that threshold on before the popup
 * appears. From there Submit runs the store's prompt and ends in OnReviewCompleted, while Hide
 * reports the refusal and leads to PopupFeedback. The threshold and the rated mark live in
 * Preferences, whereas the mark of having been offered lasts for one run.
 */
#include "services/rating/popup_review.h"

#include "data/save/data_manager.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/scene/singleton.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "framework/panels/ui_anim.h"
#include "services/analytics/firebase_manager.h"
#include "services/popups/popup_hooks.h"
#include "services/rating/popup_feedback.h"
#include "services/sdk/review_sdk.h"
#include "services/sdk/sdk.h"

namespace services {
namespace {

using engine::Preferences;

constexpr std::string_view kIsRatedKey = "isRated";
constexpr std::string_view kCountKey = "countWinToShow";

// Held in a slot and not in Preferences, so that a new run may offer again.
struct Offer {
  bool isShowed = false;
};

void Store(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Flush();
}

void ReportChoice(std::string_view eventName) {
  const data::UserData* user = data::DataManager::UserData();
  FirebaseManager::LogEvent(eventName, {{"total_play", user ? user->TotalPlay() : 0}});
}

// Two steps, each answered later, so both callbacks hold their own copy of `onCompleted`. It is
// called once on either path: with false if the request fails, or else with the result of the
// launch.
void RunReviewFlow(const std::function<void(bool)>& onCompleted) {
  Sdk<ReviewSdk>().RequestReviewFlow([onCompleted](ReviewError error, const std::string& reviewInfo) {
    if (error != ReviewError::NoError) {
      engine::LogError("Handle error when loading review prompt");
      return onCompleted(false);
    }
    Sdk<ReviewSdk>().LaunchReviewFlow(reviewInfo, [onCompleted, error](bool success) {
      onCompleted(success);
      engine::Log("LaunchReviewFlow: {} True {}", TextForm(success), engine::EnumName(error));
    });
  });
}

}  // namespace

engine::Ref<PopupReview>& PopupReview::Instance() { return engine::Singleton<PopupReview>(); }

bool PopupReview::IsRated() { return Preferences::GetInt(kIsRatedKey) > 0; }

void PopupReview::SetIsRated(bool isRated) { Store(kIsRatedKey, isRated); }

int PopupReview::CountWinToShow() {
  // Until a threshold has been stored, the first offer is due at the popup's own setting, or at 3
  // without a popup in the scene.
  return Preferences::GetInt(kCountKey, Instance() ? Instance()->_winToShow : kDefaultWinToShow);
}

void PopupReview::SetCountWinToShow(int count) { Store(kCountKey, count); }

bool PopupReview::IsShowed() { return engine::Slot<Offer>().isShowed; }

bool PopupReview::IsTimeToShow() {
  const data::UserData* user = data::DataManager::UserData();
  const int completed = user ? user->totalComplete : 0;
  const int due = CountWinToShow();
  engine::Log("IsTimeToShow Show Review IsRated: {} IsShowed {} {}/{}", TextForm(IsRated()), TextForm(IsShowed()),
              completed, due);
  // `due >= 0` keeps out `kNever`: it is -1, which any total of completions would otherwise reach.
  return !IsRated() && !IsShowed() && due >= 0 && completed >= due;
}

void PopupReview::CheckToShow() {
  if (IsTimeToShow()) Show();
}

void PopupReview::Show() {
  PopupReview* popup = Instance();
  if (!popup) return;
  engine::Slot<Offer>().isShowed = true;
  // Summed in 64 bits, so that a large stored count cannot overflow before the comparison. With 3
  // and 3 as settings, the first offer stores 3 + 3 = 6, which is below 9. The second gets 6 + 3 =
  // 9, which reaches the limit, and stores `kNever`.
  const int64_t next = int64_t(CountWinToShow()) + popup->_winToShow;
  SetCountWinToShow(next >= popup->_winToShow * popup->_winToShowStep ? kNever : int(next));

  popup->_actionOnRate = [] { SetCountWinToShow(kNever); };
  popup->_actionOnClose = [] { PopupFeedback::ShowFeedback(0); };
  popup->_submitButton->SetInteractable(true);
  PopupHooks::Get().hideMrec.Raise();
  popup->_anim->Show();
}

void PopupReview::Submit() {
  _submitButton->SetInteractable(false);  // The store takes a while, and is to be asked once.
  StartRoutine(RequestReview(engine::WhileAlive(this, [this](bool success) { OnReviewCompleted(success); })));
}

void PopupReview::Hide() {
  // A press during the hiding animation would report the refusal a second time, or ask for
  // feedback from a player who has just rated.
  if (_anim->Status() == framework::UIAnimStatus::IsHiding) return;
  ReportChoice("rate_close");
  _anim->Hide(_actionOnClose);
}

// `onCompleted` is taken by value because the routine outlives the call that started it, and needs
// the function after the wait.
engine::Routine PopupReview::RequestReview(std::function<void(bool)> onCompleted) {
  co_await engine::NextFrame();
  RunReviewFlow(onCompleted);
}

void PopupReview::OnReviewCompleted(bool success) {
  if (!success) Sdk<ReviewSdk>().OpenStorePage(_androidAppId);
  ReportChoice("rate_submit");
  SetIsRated(true);
  _anim->Hide(_actionOnRate);
}

void PopupReview::Describe(engine::Fields& fields) {
  fields.Add("anim", _anim);
  fields.Add("submitButton", _submitButton);
  fields.Add("closeButton", _closeButton);
  fields.Add("iphoneAppId", _iphoneAppId);
  fields.Add("winToShow", _winToShow);
  fields.Add("winToShowStep", _winToShowStep);
}

void PopupReview::Start() {
  _androidAppId = engine::Application::Identifier();
  _submitButton->onClick.Subscribe(this, &PopupReview::Submit);
  _closeButton->onClick.Subscribe(this, &PopupReview::Hide);
}

void PopupReview::StartService() { engine::StartSlot<Offer>(); }

}  // namespace services
