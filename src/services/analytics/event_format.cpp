#include "services/analytics/event_format.h"

#include "engine/core/text.h"
#include "framework/utilities/string_extend.h"

namespace services {
namespace {

constexpr size_t kMaxNameLength = 32;  ///< In characters, not bytes.

std::string WithDottedI(std::string_view text) { return engine::ReplaceAll(text, "ı", "i"); }

std::string SeparateWords(std::string_view text) {
  std::u32string separated;
  for (const char32_t character : engine::DecodeUtf8(text)) {
    const bool isCapital = character >= U'A' && character <= U'Z';
    if (isCapital && !separated.empty() && engine::IsLetterOrDigit(separated.back())) separated += U'_';
    separated += character;
  }
  return engine::EncodeUtf8(separated);
}

/// A text with an underscore is taken to be an id already.
std::string NormalizeText(std::string_view text) {
  return WithDottedI(text.find('_') == text.npos ? engine::ToLower(SeparateWords(text)) : text);
}

engine::Value NormalizeValue(const EventParameter& parameter) {
  const engine::Value& value = parameter.value;
  if (value.IsNumber()) return value;
  return value.IsString() && !parameter.isVerbatim ? NormalizeText(value.AsString()) : TextForm(value);
}

}  // namespace

std::string NormalizeEventName(std::string_view name) {
  const std::string cut = engine::EncodeUtf8(engine::DecodeUtf8(name).substr(0, kMaxNameLength));
  return engine::ReplaceAll(WithDottedI(engine::ToLower(cut)), ".", "_");
}

engine::Value::Members NormalizeParameters(const EventParameters& parameters) {
  engine::Value::Members normalized;
  for (const EventParameter& parameter : parameters) {
    if (parameter.key.empty() || parameter.value.IsNull()) continue;
    normalized.emplace_back(engine::ToLower(parameter.key), NormalizeValue(parameter));
  }
  return normalized;
}

std::string TextForm(const engine::Value& value) {
  if (value.IsBool()) return framework::StringExtend::Spelled(value.AsBool());
  return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace services
