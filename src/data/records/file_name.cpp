/*
 * Cleans a name before trimming it, so "?! " counts as blank although it holds visible characters.
 */
#include "data/records/file_name.h"

#include "engine/core/text.h"
#include "framework/utilities/string_extend.h"

namespace data {

std::string CorrectName(std::string_view text) { return framework::StringExtend::OnlyLettersDigitsAndSpaces(text); }

bool IsBlankName(std::string_view text) { return engine::Trim(CorrectName(text)).empty(); }

}  // namespace data
