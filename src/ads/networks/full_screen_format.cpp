#include "ads/networks/full_screen_format.h"

#include <algorithm>
#include <optional>

#include "ads/context/ads_context.h"
#include "ads/core/log_text.h"

namespace ads {
namespace {

/// All that sets the formats apart.
struct Rules {
  AdType type;
  const char* name;
  const char* showName;
  float showDelay;                         ///< Seconds between the notice and the ad.
  int retryStep;                           ///< Seconds.
  bool announcesShow;                      ///< Whether the caller hears `Show`.
  bool loadRestoresRetries;                ///< A show always does.
  AdType succeedsAs;                       ///< The type that the caller hears with `ShowSuccess`.
  std::optional<AdEvent> closedEarlyWith;  ///< What the caller hears of an ad that closes without a success.
};

constexpr Rules kRules[] = {
    {AdType::Inter, "Inter", "ShowInterstitial", 0.25f, 5, true, true, AdType::Inter, AdEvent::Show},
    {AdType::Reward, "Reward", "ShowRewarded", 0.25f, 5, true, true, AdType::Reward, std::nullopt},
    {AdType::InterReward, "RewardInter", "RewardInterShow", 0.5f, 15, false, false, AdType::Reward, AdEvent::Close},
};

const Rules& RulesOf(const AdStatus& status) { return *std::ranges::find(kRules, status.type, &Rules::type); }

}  // namespace

FullScreenFormat::FullScreenFormat(AdType type, AdMediation mediation)
    : _status(type, mediation), _reloads{RulesOf(_status).retryStep} {}

const char* FullScreenFormat::Name() const { return RulesOf(_status).name; }

std::string FullScreenFormat::Tag() const { return EnumName(_status.mediation) + " "; }

engine::Routine FullScreenFormat::Serve(AdRequest request) {
  // A second tap must not take the first one's ad, or its reward.
  if (_isShowing) co_return Answer(request.callback, AdEvent::ShowNotAvailable, _status.type);

  if (!_isInit) Init();
  _status.placement = request.placement;
  _status.item = request.item;
  if (IsReady()) co_await ShowStep(request.callback);
  _reloads.count = 0;
  if (_isShowing && IsReady()) {
    AdsContext::PauseApp(true);
    co_return Display();
  }

  _isShowing = false;
  _pending = nullptr;
  _status.Set(NotReadyEvent());
  Answer(request.callback, NotReadyEvent(), _status.type);
  Load();
}

engine::Routine FullScreenFormat::ShowStep(AdCallback callback) {
  const Rules& rules = RulesOf(_status);
  AdsContext::Log("{}{} -> Ready", Tag(), rules.showName);
  _isShowing = true;
  AdsContext::PauseApp(false);
  _status.Set(AdEvent::Show);
  if (rules.announcesShow) Answer(callback, AdEvent::Show, _status.type);
  co_await engine::RealSeconds(rules.showDelay);
  _pending = std::move(callback);
}

void FullScreenFormat::OnReady() {
  _status.Set(AdEvent::LoadAvaiable);
  if (RulesOf(_status).loadRestoresRetries) _reloads.count = 0;
}

void FullScreenFormat::OnLoadFailed() {
  Resume();
  _status.Set(AdEvent::LoadNotAvaiable);
  AnswerOnce(_pending, AdEvent::LoadNotAvaiable, _status.type);
  _reloads.Retry(this, [this] { Load(); });
}

void FullScreenFormat::OnShowFailed() {
  Resume();
  _status.Set(AdEvent::ShowFailed);
  AnswerOnce(_pending, AdEvent::ShowFailed, _status.type);
  Load();
}

void FullScreenFormat::OnShowSuscess() {
  if (_status.type == AdType::Reward) AdsContext::Log("{}RewardOnShowSuscess {}", Tag(), Spelled(bool(_pending)));
  _status.Set(AdEvent::ShowSuccess);
  AnswerOnce(_pending, AdEvent::ShowSuccess, RulesOf(_status).succeedsAs);
}

void FullScreenFormat::OnClose() {
  const std::string status = EnumName(Status());
  if (_status.type == AdType::Reward)
    AdsContext::Log("{}RewardOnClose {} - {}", Tag(), status, Spelled(bool(_pending)));
  if (_status.type == AdType::InterReward) AdsContext::Log("{}RewardInterOnClose: {}", Tag(), status);
  Resume();
  const AdCallback unanswered = std::exchange(_pending, nullptr);
  if (const auto event = RulesOf(_status).closedEarlyWith) Answer(unanswered, *event, _status.type);
  _status.Set(AdEvent::Close);
  Load();
}

/// Loads fail in the background at any time, and must leave alone a speed or a pause that is not this format's doing.
void FullScreenFormat::Resume() {
  if (std::exchange(_isShowing, false)) AdsContext::PauseApp(false);
}

}  // namespace ads
