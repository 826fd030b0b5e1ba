#include "services/analytics/firebase_manager.h"

#include "data/save/data_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "framework/debug/debug_mode.h"
#include "services/analytics/config_json.h"
#include "services/analytics/firebase_start.h"
#include "services/analytics/firebase_state.h"
#include "services/analytics/remote_fetch.h"
#include "services/analytics/remote_values.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/crash_report_sdk.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk/reachability_sdk.h"
#include "services/sdk/sdk.h"

namespace services {
namespace {

using enum FirebaseStatus;
using namespace standard_event;
using namespace standard_parameter;

/// A report that comes before the start-up has begun, as the first of every launch do, is no cause for a warning.
void NoteDropped(std::string_view subject = {}) {
  const bool hasBegun = FirebaseManager::Status() != UnAvailable;
  engine::WriteLog(
      hasBegun ? engine::LogType::Warning : engine::LogType::Log,
      fmt::format("{}AnalyticStatus: {}{}{}", kFirebaseTag, engine::EnumName(FirebaseManager::AnalyticStatus()),
                  subject.empty() ? "" : " ", subject));
}

/// The gate of every report. It notes what it drops while it is shut.
bool IsReady(std::string_view subject = {}) {
  if (!FirebaseManager::Instance()) {
    engine::LogWarning("{}NULL", kFirebaseTag);
    return false;
  }
  if (FirebaseManager::AnalyticStatus() != Initialized) NoteDropped(subject);
  return FirebaseManager::AnalyticStatus() == Initialized;
}

bool Send(std::string_view name, const engine::Value::Members& parameters = {}) {
  return engine::Guarded("an analytics event", [&] { Sdk<AnalyticsSdk>().LogEvent(name, parameters); });
}

}  // namespace

engine::Ref<FirebaseManager>& FirebaseManager::Instance() { return engine::Singleton<FirebaseManager>(); }

void FirebaseManager::Awake() {
  try {
    if (engine::ClaimSingleton(*this)) engine::Scenes::KeepAcrossLoads(GetNode());
  } catch (const std::exception& exception) {
    engine::LogError("{}Exception: {}", TAG, exception.what());
  }
}

void FirebaseManager::LogEvent(std::string_view eventName, const EventParameters& parameters) {
  if (!IsReady(eventName)) return;
  if (eventName.empty()) return engine::LogWarning("eventName IsNullOrEmpty");
  if (framework::DebugMode::IsOn()) return;
  const std::string name = NormalizeEventName(eventName);
  if (Send(name, NormalizeParameters(parameters))) engine::Log("{}LogEvent: {}", TAG, name);
}

void FirebaseManager::SetUser(std::string_view title, const engine::Value& property) {
  if (!IsReady()) {
    // A property is the player's state rather than a moment, so it is kept for the start.
    if (!property.IsNull()) FirebaseState::Get().unsentUserProperties[title] = property;
    return;
  }
  if (property.IsNull()) return NoteDropped();
  try {
    const std::string text = TextForm(property);
    Sdk<AnalyticsSdk>().SetUserProperty(title, text);
    engine::Log("{}SetUser: {} property: {}", TAG, title, text);
  } catch (const std::exception& exception) {
    engine::LogError("{}SetUser: {}", TAG, exception.what());
  }
}

void FirebaseManager::LogException(const std::exception& exception) {
  if (IsReady()) engine::Guarded("a crash report", [&] { Sdk<CrashReportSdk>().LogException(exception); });
}

void FirebaseManager::LogIAP(std::string_view productId, IAPStatus status) {
  const data::UserData* user = data::DataManager::UserData();
  if (!IsReady() || !user) return;
  const EventParameters totals{{"totalPlay", user->TotalPlay()},
                               {"totalComplete", user->totalComplete},
                               {"totalSoftCurrency", user->TotalSoftCurrency()},
                               {"totalHardCurrency", user->TotalHardCurrency()}};
  LogEvent(fmt::format("{}_{}", productId, engine::EnumName(status)), totals);
}

void FirebaseManager::LogItem(std::string_view eventName, const data::ItemData& item) {
  if (IsReady()) LogEvent(eventName, {{"itemDd", item.id}, {"isOwner", item.isOwner}, {"isUnlocked", item.isUnlocked}});
}

void FirebaseManager::SetUserId() {
  if (!IsReady() || !data::DataManager::UserData()) return;
  engine::Guarded("the user's ids", [] {
    const std::string device = Sdk<DeviceSdk>().UniqueIdentifier();
    const std::string install = Sdk<AttributionSdk>().InstallId();
    SetUser("user_id", device);
    SetUser("appsflyer_id", install);
    LogEvent("set_user_property",
             {{"user_id", device}, {"appsflyer_id", install}, {"advertising_id", ""}, {"ironSource_id", ""}});
    engine::Log("SetUserId: user_id: {} appsflyer_id: {} advertising_id:  ironSource_id: ", device, install);
  });
}

void FirebaseManager::LogATTrackingStatus() { IsReady(); }

void FirebaseManager::LogLevelUp(int level, std::string levelName, std::string characterId, std::string gameMode) {
  if (!IsReady()) return;
  Send(kLevelUp, {{kLevel, level}, {kLevelName, levelName}, {kContent, gameMode}, {kCharacter, characterId}});
}

void FirebaseManager::LogLevelStart(int index, std::string levelName) {
  if (IsReady()) Send(kLevelStart, {{kLevel, index}, {kLevelName, levelName}});
}

void FirebaseManager::LogLevelEnd(int index, std::string levelName) {
  if (IsReady()) Send(kLevelEnd, {{kLevel, index}, {kLevelName, levelName}});
}

void FirebaseManager::LogEarnVirtualCurrency(int value, std::string name) {
  if (IsReady()) Send(kEarnVirtualCurrency, {{kValue, value}, {kVirtualCurrencyName, name}});
}

void FirebaseManager::LogSpendVirtualCurrency(int value, std::string name) {
  if (IsReady()) Send(kSpendVirtualCurrency, {{kValue, value}, {kVirtualCurrencyName, name}});
}

void FirebaseManager::LogTutorial(int step, bool complete, int totalStep) {
  if (!IsReady()) return;
  if (complete || step == 0) Send(complete ? kTutorialComplete : kTutorialBegin);
  Send(fmt::format("tutotial_{}_{}", step, totalStep));
}

engine::Routine FirebaseManager::DoCheckStatus(engine::Value::Members remoteDefaultConfig, float timeOut) {
  if (!Instance()) co_return engine::LogError("{}NULL", TAG);
  const bool isAllUp =
      AnalyticStatus() == Initialized && RemoteStatus() == Initialized && MessageStatus() == Initialized;
  if (Status() == Available && isAllUp) co_return;
  engine::Routine start = StartFirebase(Instance()->_status, std::move(remoteDefaultConfig), timeOut);
  co_await start;
}

engine::Routine FirebaseManager::DoFetchRemoteData(StatusCallback callback, double cacheExpirationHours,
                                                   float timeOut) {
  return FetchWithin(std::move(callback), cacheExpirationHours, timeOut);
}

void FirebaseManager::FetchAsync(StatusCallback callback, double cacheExpirationHours) {
  FetchAndActivate(std::move(callback), cacheExpirationHours);
}

FirebaseStatus FirebaseManager::LogTaskCompletion(const Task& task, std::string_view operation) {
  switch (task.state) {
    case Task::State::Canceled:
      engine::Log("{} Canceled", operation);
      return Canceled;
    case Task::State::Faulted:
      engine::Log("{} Encounted an error", operation);
      LogTaskErrors(task);
      return Faulted;
    case Task::State::Completed:
      engine::Log("{} Completed", operation);
      return Completed;
    default:
      return Initialing;
  }
}

std::string FirebaseManager::RemoteGetValueString(std::string_view key, std::string fallback) {
  return ReadRemoteValue<std::string>(key).value_or(std::move(fallback));
}

int FirebaseManager::RemoteGetValueInt(std::string_view key, int fallback) {
  return ReadRemoteValue<int>(key).value_or(fallback);
}

bool FirebaseManager::RemoteGetValueBoolean(std::string_view key, bool fallback) {
  return ReadRemoteValue<bool>(key).value_or(fallback);
}

float FirebaseManager::RemoteGetValueFloat(std::string_view key, float fallback) {
  return ReadRemoteValue<float>(key).value_or(fallback);
}

std::optional<std::vector<uint8_t>> FirebaseManager::RemoteGetValueArray(std::string_view key) {
  return ReadRemoteValue<std::vector<uint8_t>>(key);
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
  FirebaseState::Get().token = token;
  Sdk<AttributionSdk>().SetUninstallToken(token);
  engine::Log("{}On Token Received:\n", TAG);
}

const std::string& FirebaseManager::FirebaseToken() { return FirebaseState::Get().token; }

std::optional<PushMessage>& FirebaseManager::FirebaseMessage() { return FirebaseState::Get().message; }

FirebaseStatus FirebaseManager::Status() { return Instance() ? Instance()->_status->load() : Faulted; }

void FirebaseManager::SetStatus(FirebaseStatus status) {
  if (Instance()) *Instance()->_status = status;
}

FirebaseStatus FirebaseManager::AnalyticStatus() { return FirebaseState::Get().analytics; }

FirebaseStatus FirebaseManager::RemoteStatus() { return FirebaseState::Get().remote; }

FirebaseStatus FirebaseManager::MessageStatus() { return *FirebaseState::Get().messaging; }

const engine::Value::Members& FirebaseManager::DefaultRemoteConfig() { return FirebaseState::Get().remoteDefaults; }

bool FirebaseManager::IsConnected() { return Sdk<ReachabilitySdk>().IsConnected(); }

void FirebaseManager::LogStatus() {
  using engine::EnumName;
  data::GameConfig* config = data::DataManager::GameConfig();
  engine::Log("------------------\nFirebase Status: {}\nAnalytic Status: {}\nRemote Status: {}\nMessage Status: {}\n{}",
              EnumName(Status()), EnumName(AnalyticStatus()), EnumName(RemoteStatus()), EnumName(MessageStatus()),
              config ? ToJson(*config).Dump() : "");
}

}  // namespace services
