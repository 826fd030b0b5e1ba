#pragma once

#include <string_view>

namespace app {

std::string_view Version();

}  // namespace app
