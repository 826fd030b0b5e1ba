/*
 * Stores the user's totals and reports their changes as user properties. Apart from the test
 * group, the setters store through Change, which ignores an equal value, so repeating a write
 * reports nothing. Counters pass through Count first, and currencies also keep running sums of
 * what was earned and spent. The four events live together in one engine slot, which StartService
 * starts. ListMembers hands over the fields themselves, so filling them from a record bypasses the
 * setters with their reports and events.
 */
#include "data/save/user_data_base.h"

#include "data/core/reports.h"
#include "data/core/saturated_sum.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "framework/nrbf/members.h"
#include "framework/utilities/string_extend.h"

namespace data {
namespace {

constexpr const char* kTestGroups[] = {"A", "B", "C"};

// The slot is found by type alone, and these events share two types between them, so they could
// not each have a slot of their own type. The struct tells them apart.
struct Events {
  UserDataBase::VIPChangedDelegate vip;
  UserDataBase::RemovedAdsChangedDelegate removedAds;
  UserDataBase::DataChangedDelegate softCurrency;
  UserDataBase::DataChangedDelegate hardCurrency;
};

// A bool is integral too, but this plain function is preferred to the template below, so flags are
// never written by to_string.
std::string ToText(bool flag) { return framework::StringExtend::Spelled(flag); }
std::string ToText(std::integral auto number) { return std::to_string(number); }

/// Stores and reports `value`, if that is a change.
template <class T>
bool Change(T& stored, T value, std::string_view title) {
  if (stored == value) return false;
  // Stored before it is reported, so code that the report reaches already reads the new value.
  stored = value;
  UserDataBase::SetUserProperty(title, ToText(value));
  return true;
}

// Only the sign is checked: a positive count lower than the stored one is accepted and reported.
template <class T>
void Count(T& stored, T value, std::string_view title) {
  if (value > 0) Change(stored, value, title);
}

}  // namespace

UserDataBase::VIPChangedDelegate& UserDataBase::OnVIPChanged() { return engine::Slot<Events>().vip; }
UserDataBase::RemovedAdsChangedDelegate& UserDataBase::OnRemovedAdsChanged() {
  return engine::Slot<Events>().removedAds;
}
UserDataBase::DataChangedDelegate& UserDataBase::OnSoftCurrencyChanged() { return engine::Slot<Events>().softCurrency; }
UserDataBase::DataChangedDelegate& UserDataBase::OnHardCurrencyChanged() { return engine::Slot<Events>().hardCurrency; }

void UserDataBase::SetUserProperty(std::string_view title, const std::string& value) {
  // Fetching the reports happens inside the guard too, so a failure there is covered like one in a
  // listener.
  engine::Guarded("SetUserProperty", [&] { Reports::Get().userProperty.Raise(engine::ToLower(title), value); });
}

void UserDataBase::SetIsNew(bool isNew) { Change(_isNew, isNew, "is_new"); }

void UserDataBase::SetIsRemovedAds(bool isRemoved) {
  // The event follows a real change only, and comes after the value is stored and reported.
  if (Change(_isRemovedAds, isRemoved, "is_removed_ads")) OnRemovedAdsChanged().Raise(isRemoved);
}

void UserDataBase::SetIsVIP(bool isVip) {
  if (Change(_isVip, isVip, "is_VIP")) OnVIPChanged().Raise(isVip);
}

// Going from 100 to 70 soft currency adds 30 to spend, reports that sum as "soft_currency_spend"
// and then 70 as "soft_currency", and raises the event with 30 and 70.
void UserDataBase::Currency::Set(int value, const std::string& title, const DataChangedDelegate& changed) {
  // Without this, an equal value would count as earning 0 and still raise the event, since the
  // result of Change is not looked at below.
  if (value == total) return;
  const bool isSpent = value < total;
  // Subtracted in double, because two ints can lie further apart than an int can hold, such as
  // -2000000000 and 2000000000.
  const int difference = engine::RoundToInt(std::abs(double(value) - total));
  // A reference, so the sum below goes into the chosen field.
  int& sum = isSpent ? spend : earn;
  sum = SaturatedSum(sum, difference);
  // This goes out while total still holds the old value; the new total is stored and reported
  // next.
  SetUserProperty(title + (isSpent ? "_spend" : "_earn"), ToText(sum));
  Change(total, value, title);
  changed.Raise(difference, total);
}

void UserDataBase::SetTotalSoftCurrency(int total) { _soft.Set(total, "soft_currency", OnSoftCurrencyChanged()); }
void UserDataBase::SetTotalHardCurrency(int total) { _hard.Set(total, "hard_currency", OnHardCurrencyChanged()); }

void UserDataBase::SetVersionInstall(int version) { Change(_versionInstall, version, "version_install"); }
void UserDataBase::SetVersionCurrent(int version) { Change(_versionCurrent, version, "version_current"); }

void UserDataBase::SetSession(int count) { Count(_session, count, "session"); }
void UserDataBase::SetTotalPlay(int64_t count) { Count(_totalPlay, count, "total_play"); }
// The title is lowered on the way out, so this is reported as "total_timeplay".
void UserDataBase::SetTotalTimePlay(int64_t time) { Count(_totalTimePlay, time, "total_timePlay"); }
void UserDataBase::SetAdInterstitial(int64_t count) { Count(_adInterstitial, count, "ad_interstitial"); }
void UserDataBase::SetAdRewarded(int64_t count) { Count(_adRewarded, count, "ad_rewarded"); }
void UserDataBase::SetAdBanner(int64_t count) { Count(_adBanner, count, "ad_banner"); }
// Banners are counted but are not part of this total.
int64_t UserDataBase::AdTotal() const { return SaturatedSum(_adInterstitial, _adRewarded); }

const std::string& UserDataBase::AbTesting() {
  // Drawn through the setter, so the group is kept and reported once, and later reads return the
  // same one.
  if (_abTesting.empty()) SetAbTesting(engine::Random().Pick(kTestGroups));
  return _abTesting;
}

void UserDataBase::SetAbTesting(const std::string& group) {
  // The first group that is not empty stays. One that came with a loaded record counts as well,
  // since ListMembers fills the same field.
  if (group.empty() || !_abTesting.empty()) return;
  _abTesting = group;
  SetUserProperty("ab_testing", group);
}

void UserDataBase::ListMembers(framework::nrbf::Members& members) {
  members.Add("_isRemovedAds", _isRemovedAds);
  members.Add("_isVip", _isVip);
  // Each currency is stored as three separate members of the user's record, not as a nested one.
  members.Add("_totalSoftCurrency", _soft.total);
  members.Add("_adBanner", _adBanner);
  members.Add("id", id);
  members.Add("name", name);
  members.Add("countryCode", countryCode);
  members.Add("_isNew", _isNew);
  members.Add("totalSoftEarn", _soft.earn);
  members.Add("totalSoftSpend", _soft.spend);
  members.Add("_totalHardCurrency", _hard.total);
  members.Add("totalHardEarn", _hard.earn);
  members.Add("totalHardSpend", _hard.spend);
  members.Add("_versionInstall", _versionInstall);
  members.Add("_versionCurrent", _versionCurrent);
  members.Add("_session", _session);
  members.Add("_totalPlay", _totalPlay);
  members.Add("_totalTimePlay", _totalTimePlay);
  members.Add("_adInterstitial", _adInterstitial);
  members.Add("_adRewarded", _adRewarded);
  members.Add("_abTesting", _abTesting);
  members.Add("_user_id", user_id);
  members.Add("_advertising_id", advertising_id);
  members.Add("_appsflyer_id", appsflyer_id);
  members.Add("_ironSource_id", ironSource_id);
}

void UserDataBase::StartService() { engine::StartSlot<Events>(); }

}  // namespace data
