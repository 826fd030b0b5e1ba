#pragma once

#include <string>
#include <string_view>

namespace framework::StringExtend {

/// A name as an identifier: "STAGE 3" gives "stage_3".
std::string RegexToId(std::string_view text);

}  // namespace framework::StringExtend
