#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/event_format.h"
#include "services/analytics/firebase_status.h"
#include "services/analytics/iap_status.h"
#include "services/sdk/messaging_sdk.h"

namespace data {
class ItemData;
}

namespace services {

/// The game's one door to analytics, crash reports, remote configuration and push messages. It lasts for the run.
/// What is reported before analytics is `Initialized` is dropped with a warning, and no report ever throws.
class FirebaseManager : public engine::Component {
 public:
  using StatusCallback = std::function<void(FirebaseStatus)>;
  /// Shared with the answers that come on the SDK's threads, which may outlast the run.
  using SharedStatus = std::shared_ptr<std::atomic<FirebaseStatus>>;

  static constexpr std::string_view TAG = "Firebase ";

  static engine::Ref<FirebaseManager>& Instance();

  // Reports

  /// Normalised (event_format.h), and not sent at all in debug mode.
  static void LogEvent(std::string_view eventName, const EventParameters& parameters = {});
  static void SetUser(std::string_view title, const engine::Value& property);
  static void LogException(const std::exception& exception);
  static void LogIAP(std::string_view productId, IAPStatus status);
  static void LogItem(std::string_view eventName, const data::ItemData& item);
  static void SetUserId();
  static void LogATTrackingStatus();

  // The service's standard events, which go out as they are, in debug mode too.

  static void LogLevelUp(int level, std::string levelName, std::string characterId, std::string gameMode);
  static void LogLevelStart(int index, std::string levelName);
  static void LogLevelEnd(int index, std::string levelName);
  static void LogEarnVirtualCurrency(int value, std::string name);
  static void LogSpendVirtualCurrency(int value, std::string name);
  static void LogTutorial(int step, bool complete, int totalStep);

  // Start-up and fetch. Time-outs are in seconds of game time, for each wait.

  static engine::Routine DoCheckStatus(engine::Value::Members remoteDefaultConfig, float timeOut);
  /// Calls back once. `Success` means that the fetched values are active.
  static engine::Routine DoFetchRemoteData(StatusCallback callback, double cacheExpirationHours, float timeOut);
  static void FetchAsync(StatusCallback callback, double cacheExpirationHours);
  static FirebaseStatus LogTaskCompletion(const Task& task, std::string_view operation);

  // Remote values. An unknown key, or a value of another type, is logged and gives the fallback.

  static std::string RemoteGetValueString(std::string_view key, std::string fallback);
  static int RemoteGetValueInt(std::string_view key, int fallback);
  static bool RemoteGetValueBoolean(std::string_view key, bool fallback);
  static float RemoteGetValueFloat(std::string_view key, float fallback);
  static std::optional<std::vector<uint8_t>> RemoteGetValueArray(std::string_view key);

  // Push messages

  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const std::optional<PushMessage>& message) { FirebaseMessage() = message; }
  static const std::string& FirebaseToken();
  /// The last one received. Whoever acts on it resets it.
  static std::optional<PushMessage>& FirebaseMessage();

  // State

  /// `Faulted` without an instance.
  static FirebaseStatus Status();
  static void SetStatus(FirebaseStatus status);
  static FirebaseStatus AnalyticStatus();
  static FirebaseStatus RemoteStatus();
  static FirebaseStatus MessageStatus();
  static const engine::Value::Members& DefaultRemoteConfig();
  static bool IsConnected();
  /// Logs the four statuses and the tunables.
  static void LogStatus();

  void Awake() override;

 private:
  SharedStatus _status = std::make_shared<std::atomic<FirebaseStatus>>(FirebaseStatus::UnAvailable);
};

}  // namespace services
