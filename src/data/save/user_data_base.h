#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/nrbf/stored_class.h"

namespace data {

struct PlayerDataBase {
  std::string id;
  std::string name;
  std::string countryCode;
};

/// The totals about the user that analytics follows: each setter reports a change as a user property.
class UserDataBase : public PlayerDataBase {
 public:
  static void StartService();
  using VIPChangedDelegate = engine::Event<bool>;
  using RemovedAdsChangedDelegate = engine::Event<bool>;
  /// The size of the change, whichever way it went, and the new total.
  using DataChangedDelegate = engine::Event<int, int>;

  static VIPChangedDelegate& OnVIPChanged();
  static RemovedAdsChangedDelegate& OnRemovedAdsChanged();
  static DataChangedDelegate& OnSoftCurrencyChanged();
  static DataChangedDelegate& OnHardCurrencyChanged();

  /// Reports under the title in lower case. Never throws.
  static void SetUserProperty(std::string_view title, const std::string& value);

  bool IsNew() const { return _isNew; }
  void SetIsNew(bool isNew);
  bool IsRemovedAds() const { return _isRemovedAds; }
  void SetIsRemovedAds(bool isRemoved);
  bool IsVIP() const { return _isVip; }
  void SetIsVIP(bool isVip);

  // The framework's currencies. The game's coins are not among them: see `SoftCurrencyManager`.
  int TotalSoftCurrency() const { return _soft.total; }
  void SetTotalSoftCurrency(int total);
  int TotalHardCurrency() const { return _hard.total; }
  void SetTotalHardCurrency(int total);

  int VersionInstall() const { return _versionInstall; }
  void SetVersionInstall(int version);
  int VersionCurrent() const { return _versionCurrent; }
  void SetVersionCurrent(int version);

  // The counters ignore a write of zero or less.
  int Session() const { return _session; }
  void SetSession(int count);
  int64_t TotalPlay() const { return _totalPlay; }
  void SetTotalPlay(int64_t count);
  int64_t TotalTimePlay() const { return _totalTimePlay; }
  void SetTotalTimePlay(int64_t time);
  int64_t AdInterstitial() const { return _adInterstitial; }
  void SetAdInterstitial(int64_t count);
  int64_t AdRewarded() const { return _adRewarded; }
  void SetAdRewarded(int64_t count);
  int64_t AdBanner() const { return _adBanner; }
  void SetAdBanner(int64_t count);
  int64_t AdTotal() const;

  /// The user's test group, drawn at the first read unless one was given before. It never changes.
  const std::string& AbTesting();
  void SetAbTesting(const std::string& group);

  std::optional<std::string> user_id;
  std::optional<std::string> advertising_id;
  std::optional<std::string> appsflyer_id;
  std::optional<std::string> ironSource_id;

 protected:
  void ListMembers(framework::nrbf::Members& members);

 private:
  struct Currency {
    void Set(int value, const std::string& title, const DataChangedDelegate& changed);

    int total = 0;
    int earn = 0;   ///< The sum of all increases.
    int spend = 0;  ///< The sum of all decreases.
  };

  bool _isNew = false;
  bool _isRemovedAds = false;
  bool _isVip = false;
  Currency _soft;
  Currency _hard;
  int _versionInstall = 0;
  int _versionCurrent = 0;
  int _session = 0;
  int64_t _totalPlay = 0;
  int64_t _totalTimePlay = 0;
  int64_t _adInterstitial = 0;
  int64_t _adRewarded = 0;
  int64_t _adBanner = 0;
  std::string _abTesting;
};

}  // namespace data
