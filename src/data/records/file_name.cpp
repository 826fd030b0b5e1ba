#include "data/records/file_name.h"

#include "engine/core/text.h"

namespace data {

std::string CorrectName(std::string_view text) {
  std::u32string characters = engine::DecodeUtf8(text);
  std::erase_if(characters,
                [](char32_t character) { return character != U' ' && !engine::IsLetterOrDigit(character); });
  return engine::EncodeUtf8(characters);
}

bool IsBlankName(std::string_view text) { return engine::Trim(CorrectName(text)).empty(); }

}  // namespace data
