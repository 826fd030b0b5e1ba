#pragma once

#include <string>
#include <string_view>

namespace data {

/// What is left of a name for its file: the letters and digits of any script, and the spaces. With no dot or slash in
/// it, it cannot lead out of its folder.
std::string CorrectName(std::string_view text);

/// Whether `CorrectName` leaves nothing but spaces. Nothing is saved under such a name.
bool IsBlankName(std::string_view text);

}  // namespace data
