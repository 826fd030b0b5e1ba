#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace framework::DateTimeConverter {

/// Reads "2024-03-31", "31.03.2024" or "3/31/2024", each with an optional time such as "18:05", "18:05:59" or
/// "6:05:59 PM". Anything else gives the start of 1999.
engine::DateTime ToDateTime(std::string_view text);
/// "2024-03-31 18:05:59", which `ToDateTime` reads back.
std::string ToText(engine::DateTime moment);

/// The time left until `moment` as "mm:ss" or, from an hour up, "hh:mm:ss" without the whole days. Empty once it has
/// come.
std::string ToCountDown(engine::DateTime moment);

}  // namespace framework::DateTimeConverter
