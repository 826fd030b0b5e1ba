/*
 * Stores one language's texts in a map, with a separate list for the order of the keys, and picks
 * plural forms by number.
 */
#include "framework/localisation/sl_language.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace framework {
namespace {

// The values are positions in a text's comma-separated list, so their order must match it.
enum PluralForm : size_t { kMany, kOne, kFew };

/// The Russian rule. English texts list no "few" form, and so get by with it too.
PluralForm FormFor(int number) {
  // The remainder is taken first, as abs of the lowest int would overflow.
  const int lastTwoDigits = std::abs(number % 100);
  if (lastTwoDigits >= 5 && lastTwoDigits <= 20) return kMany;
  const int lastDigit = lastTwoDigits % 10;
  if (lastDigit == 1) return kOne;
  return lastDigit >= 2 && lastDigit <= 4 ? kFew : kMany;
}

}  // namespace

void SlLanguage::SetValue(std::string_view key, std::string text) {
  // Only a new key joins the list; a replaced text keeps its place.
  if (_data.insert_or_assign(std::string(key), std::move(text)).second) _keys.emplace_back(key);
}

void SlLanguage::RemoveKey(std::string_view key) {
  const std::string owned(key);  // `key` may point into `_keys`.
  _data.erase(owned);
  std::erase(_keys, owned);
}

std::string SlLanguage::GetValue(std::string_view key) const {
  if (const auto entry = _data.find(key); entry != _data.end()) return entry->second;
  engine::LogWarning("Language {} doesn't contain key {}", _id, key);
  return std::string(key);
}

std::string SlLanguage::GetValue(std::string_view key, int number) const {
  std::string text = GetValue(key);
  // A missing key comes back whole, even if it has commas.
  if (!HasKey(key)) return text;
  const std::vector<std::string_view> forms = engine::Split(text, ',');
  const size_t form = FormFor(number);
  // With "points,point" and 3 the form is 2, past the two entries, so entry 0, "points", is used.
  return std::string(forms[form < forms.size() ? form : kMany]);
}

}  // namespace framework
