/*
 * Converts between ticks and calendar fields by way of the Unix epoch, and reads the run's clock,
 * where local time is UTC with the zone's offset added to the ticks themselves.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <ctime>

#include "engine/core/slot.h"
#include "engine/core/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

}  // namespace

DateTime DateTime::Now() { return Slot<WallClock>().Read(Kind::Local); }

DateTime DateTime::UtcNow() { return Slot<WallClock>().Read(Kind::Utc); }

DateTime DateTime::From(const Calendar& calendar, Kind kind) {
  // A day past the end of its month runs on into the next: 30 February 2023 becomes 2 March.
  const chrono::sys_days day = chrono::year(calendar.year) / calendar.month / calendar.day;
  const Ticks sinceEpoch = day.time_since_epoch() + chrono::hours(calendar.hour) + chrono::minutes(calendar.minute) +
                           chrono::seconds(calendar.second) + chrono::milliseconds(calendar.millisecond);
  return {sinceEpoch.count() + kUnixEpochTicks, kind};
}

DateTime::Calendar DateTime::ToCalendar() const {
  const chrono::sys_time<Ticks> moment(Ticks(ticks - kUnixEpochTicks));
  // Rounding down, not towards zero, keeps the time of day from going negative before 1970: one
  // tick before the epoch is 23:59:59.999 on 31 December 1969.
  const auto day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(chrono::floor<chrono::milliseconds>(moment - day));
  return {.year = int(date.year()),
          .month = int(unsigned(date.month())),
          .day = int(unsigned(date.day())),
          .hour = int(time.hours().count()),
          .minute = int(time.minutes().count()),
          .second = int(time.seconds().count()),
          .millisecond = int(time.subseconds().count())};
}

DateTime WallClock::Read(DateTime::Kind kind) const {
  if (_isSimulated) return DateTime{_start.ticks, kind}.AddSeconds(Time::RealTime());

  const auto now = chrono::system_clock::now();
  // For a local reading this already carries the kind Local, which AddSeconds passes on below.
  const DateTime utc{chrono::floor<Ticks>(now.time_since_epoch()).count() + DateTime::kUnixEpochTicks, kind};
  if (kind == DateTime::Kind::Utc) return utc;
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC with daylight saving included, 3600 for UTC+1.
  return utc.AddSeconds(double(local.tm_gmtoff));
}

}  // namespace engine
