#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A moment as 100 ns ticks since the start of the year 1, the form that the game's files store.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };
  struct Calendar {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
  };
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;
  Kind kind = Kind::Unspecified;

  /// By the run's clock, which tests and pilot simulate.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime From(const Calendar& calendar, Kind kind = Kind::Unspecified);

  Calendar ToCalendar() const;
  DateTime AddSeconds(double seconds) const { return {ticks + int64_t(seconds * kTicksPerSecond), kind}; }
  double SecondsSince(DateTime earlier) const { return double(ticks - earlier.ticks) / kTicksPerSecond; }

  // The kind is a remark on the ticks and takes no part in comparisons.
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

/// Where `DateTime::Now` comes from: the machine's clock, unless a start has been given to simulate from.
class WallClock {
 public:
  /// From here on it is `start` plus the run's real time, in a zone without offset.
  void Simulate(DateTime start) {
    _start = start;
    _isSimulated = true;
  }
  DateTime Read(DateTime::Kind kind) const;

 private:
  DateTime _start;
  bool _isSimulated = false;
};

}  // namespace engine
