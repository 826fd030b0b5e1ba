#include "framework/utilities/string_extend.h"

namespace framework::StringExtend {

std::string RegexToId(std::string_view text) {
  std::string id = engine::ReplaceAll(engine::ToLower(text), "ı", "i");
  for (char& character : id) {
    if (character == ' ' || character == '-') character = '_';
  }
  return id;
}

std::string OnlyLettersDigitsAndSpaces(std::string_view text) {
  std::u32string characters = engine::DecodeUtf8(text);
  std::erase_if(characters, [](char32_t each) { return each != U' ' && !engine::IsLetterOrDigit(each); });
  return engine::EncodeUtf8(characters);
}

}  // namespace framework::StringExtend
