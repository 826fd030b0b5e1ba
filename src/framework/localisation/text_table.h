#pragma once

#include "framework/localisation/sl_language.h"

namespace framework {

/// The same keys in each of the game's languages.
struct Translations {
  SlLanguage english{"en", "English"};
  SlLanguage russian{"ru", "Русский"};

  void Add(std::string_view key, std::string englishText, std::string russianText) {
    english.SetValue(key, std::move(englishText));
    russian.SetValue(key, std::move(russianText));
  }
};

Translations BuiltInTexts();

/// The files of "Texts/", each `{"key": {"en": "...", "ru": "..."}}`. Without "en" the key is the English text.
/// A malformed file is logged and left out.
Translations LoadExtraTexts();

}  // namespace framework
