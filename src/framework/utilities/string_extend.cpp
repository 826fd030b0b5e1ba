#include "framework/utilities/string_extend.h"

#include "engine/core/text.h"

namespace framework::StringExtend {

std::string RegexToId(std::string_view text) {
  std::string id = engine::ReplaceAll(engine::ToLower(text), "ı", "i");
  for (char& character : id) {
    if (character == ' ' || character == '-') character = '_';
  }
  return id;
}

}  // namespace framework::StringExtend
