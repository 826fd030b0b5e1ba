/*
 * Converts between moments and text. Reading splits the text into a date and an optional time,
 * checks each part, and falls back to one fixed date if either fails. Writing goes through the
 * calendar form, while the countdown works on the difference in ticks.
 */
#include "framework/utilities/date_time_converter.h"

#include <fmt/core.h>

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/text.h"

namespace framework::DateTimeConverter {
namespace {

using Calendar = engine::DateTime::Calendar;

constexpr Calendar kFallback{.year = 1999};

/// Empty unless every piece is a number without a sign.
std::vector<int> Numbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (std::string_view piece : engine::Split(text, separator)) {
    // Sixteen bits also bound the value: a piece above 65535 makes the whole list empty.
    const std::optional<uint16_t> number = engine::ParseNumber<uint16_t>(piece);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

bool ReadDate(std::string_view text, Calendar& calendar) {
  /// The separator tells in which order the three numbers come.
  constexpr struct {
    char separator;
    int year, month, day;
  } kOrders[] = {{'-', 0, 1, 2}, {'.', 2, 1, 0}, {'/', 2, 0, 1}};

  for (const auto& order : kOrders) {
    const std::vector<int> numbers = Numbers(text, order.separator);
    // A text with another separator does not split into three numbers here, so the next order is
    // tried. "3/31/2024" fails for '-' and '.', then gives 3, 31 and 2024, with the year at index
    // 2.
    if (numbers.size() != 3) continue;
    calendar = {numbers[order.year], numbers[order.month], numbers[order.day]};
    // These bounds come before the `std::chrono` types, which hold a month and a day in one byte
    // and could turn 257 into 1. Zeros and days such as 30 February are left to `ok()`.
    if (calendar.year < 1 || calendar.year > 9999 || calendar.month > 12 || calendar.day > 31) return false;
    return (std::chrono::year(calendar.year) / calendar.month / calendar.day).ok();
  }
  return false;
}

bool ReadTime(std::string_view text, Calendar& calendar) {
  const bool isAfternoon = text.ends_with("PM");
  const bool isTwelveHour = isAfternoon || text.ends_with("AM");
  // The space before the suffix, if there is one, goes with the trim below.
  if (isTwelveHour) text.remove_suffix(2);

  std::vector<int> numbers = Numbers(engine::Trim(text), ':');
  if (numbers.size() == 2) numbers.push_back(0);
  if (numbers.size() != 3 || numbers[0] > (isTwelveHour ? 12 : 23) || numbers[1] > 59 || numbers[2] > 59) return false;
  // The remainder makes 12 count as 0, so "12:05 AM" is hour 0, "12:05 PM" is 12 and "6:05 PM" is
  // 18.
  calendar.hour = isTwelveHour ? numbers[0] % 12 + (isAfternoon ? 12 : 0) : numbers[0];
  calendar.minute = numbers[1];
  calendar.second = numbers[2];
  return true;
}

}  // namespace

engine::DateTime ToDateTime(std::string_view text) {
  text = engine::Trim(text);
  // Only the first gap splits the text, so the space before "PM" stays in the time.
  const size_t gap = text.find_first_of(" T");
  Calendar calendar;
  const bool isRead = ReadDate(text.substr(0, gap), calendar) &&
                      (gap == std::string_view::npos || ReadTime(text.substr(gap + 1), calendar));
  return engine::DateTime::From(isRead ? calendar : kFallback);
}

std::string ToText(engine::DateTime moment) {
  const Calendar at = moment.ToCalendar();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

std::string ToCountDown(engine::DateTime moment) {
  const int64_t ticksLeft = moment.ticks - engine::DateTime::Now().ticks;
  if (ticksLeft <= 0) return {};
  const int64_t seconds = ticksLeft / engine::DateTime::kTicksPerSecond;
  const int64_t hours = seconds / 3600;
  const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  // 3725 seconds give "01:02:05". The test is on all hours, so exactly one day gives "00:00:00",
  // and less than a second gives "00:00".
  return hours == 0 ? minutesAndSeconds : fmt::format("{:02}:{}", hours % 24, minutesAndSeconds);
}

}  // namespace framework::DateTimeConverter
