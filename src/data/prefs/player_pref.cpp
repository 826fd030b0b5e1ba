/*
 * Loads and saves single preferences of four types. A value is read once, when its object is
 * built, and then lives in memory: `Set` and `Add` change only that copy until `Save` writes it.
 * Plain values use the store's typed entries; scrambled ones have both key and value turned into
 * encrypted text. `Form` holds what differs from type to type.
 */
#include "data/prefs/player_pref.h"

#include "data/prefs/scrambling.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "framework/utilities/string_extend.h"

namespace data {
namespace {

using engine::Preferences;
using framework::StringExtend::ParseLeniently;

/// How each type is stored: as a typed entry when plain, as text when scrambled.
template <class T>
struct Form;

template <>
struct Form<bool> {
  static bool Get(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) == 1; }
  static void Set(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
  static std::string ToText(bool value) { return framework::StringExtend::Spelled(value); }
  static std::optional<bool> Parse(std::string_view text) {
    const std::string word = engine::ToLower(engine::Trim(text));
    // Any other word counts as unreadable, which makes `GetFromFile` fall back to the default.
    if (word != "true" && word != "false") return {};
    return word == "true";
  }
};

template <>
struct Form<int> {
  static constexpr auto Get = Preferences::GetInt;
  static constexpr auto Set = Preferences::SetInt;
  static std::string ToText(int value) { return std::to_string(value); }
  static std::optional<int> Parse(std::string_view text) { return ParseLeniently<int>(text); }
};

template <>
struct Form<float> {
  static constexpr auto Get = Preferences::GetFloat;
  static constexpr auto Set = Preferences::SetFloat;
  // Keeps up to seven significant digits: 0.1f is stored as "0.1".
  static std::string ToText(float value) { return fmt::format("{:.7G}", value); }
  static std::optional<float> Parse(std::string_view text) {
    return ParseLeniently<float>(engine::ReplaceAll(text, ",", ""));
  }
};

template <>
struct Form<std::string> {
  static constexpr auto Get = Preferences::GetString;
  static constexpr auto Set = Preferences::SetString;
  static std::string ToText(std::string value) { return value; }
  static std::optional<std::string> Parse(std::string text) { return text; }
};

}  // namespace

template <class T>
BasePlayerPref<T>::BasePlayerPref(std::string key, bool useCrypt, T defaultValue)
    : _key(std::move(key)), _isUsingCrypt(useCrypt), _default(std::move(defaultValue)), _value(GetFromFile()) {}

template <class T>
void BasePlayerPref<T>::Add(T amount) requires std::same_as<T, int> || std::same_as<T, float> {
  if constexpr (std::same_as<T, int>) {
    // The sum is formed as a double because two large ints could overflow before the conversion.
    _value = engine::TruncateToInt(double(_value) + amount);
  } else {
    _value += amount;
  }
}

template <class T>
void BasePlayerPref<T>::Save() const {
  if (_isUsingCrypt) {
    // Reading looks the entry up by `Encrypt(_key)` again, so the same key must always encrypt to
    // the same text.
    Preferences::SetString(Encrypt(_key), Encrypt(Form<T>::ToText(_value)));
  } else {
    Form<T>::Set(_key, _value);
  }
  Preferences::Flush();
}

template <class T>
void BasePlayerPref<T>::SetAndSave(T value) {
  Set(std::move(value));
  Save();
}

template <class T>
T BasePlayerPref<T>::GetFromFile() const {
  if (!_isUsingCrypt) return Form<T>::Get(_key, _default);

  // The default is encrypted as well, so that a missing entry takes the same way through `Decrypt`
  // and `Parse` as a stored one.
  const auto text = Decrypt(Preferences::GetString(Encrypt(_key), Encrypt(Form<T>::ToText(_default))));
  if (const std::optional<T> value = text ? Form<T>::Parse(*text) : std::nullopt) return *value;
  engine::LogWarning("The preference \"{}\" is unreadable and takes its default", _key);
  return _default;
}

// The member bodies are visible only here, so a further type needs both a `Form` and a line below.
// `Add` is left out for bool and string by its constraint.
template class BasePlayerPref<bool>;
template class BasePlayerPref<int>;
template class BasePlayerPref<float>;
template class BasePlayerPref<std::string>;

}  // namespace data
