#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/localisation/sl_language.h"

namespace framework {

class SlItem;

/// The texts that the player reads, by key. The game's own table is built in; what only a scene's layout needs (a
/// heading, a hint) is content, in the files of "Texts/". A key that neither has is a warning, and stands for itself.
class Sl {
 public:
  static void StartService();
  static std::string GetValue(std::string_view key);
  /// The plural form that goes with `number`.
  static std::string GetValue(std::string_view key, int number);
  static std::string GetValue(std::string_view languageId, std::string_view key);
  static std::string GetValue(std::string_view languageId, std::string_view key, int number);
  /// The key's text with `argument` in place of its "{0}".
  static std::string Format(std::string_view key, std::string_view argument);
  static std::string Format(std::string_view key, int argument) { return Format(key, std::to_string(argument)); }

  static const SlLanguage& BaseLanguage();
  static const SlLanguage& CurrentLanguage();
  /// In the order in which they were added.
  static std::vector<const SlLanguage*> GetLanguages();
  static bool IsLanguageExist(std::string_view languageId);

  /// Does nothing for the current language or an unknown one.
  static void ChangeLanguage(std::string_view languageId);
  /// On to the next language, and from the last back to the first.
  static void ChangeLanguage();
  static engine::Event<const SlLanguage&>& LanguageChanged();

  /// Sets the base language, unless there is one already.
  static void Init(SlLanguage baseLanguage);
  /// A language whose id is taken is ignored.
  static void AddLanguage(SlLanguage language);

  /// The item is given its text anew at each change of language, before `LanguageChanged` is raised.
  static void AddItem(SlItem& item);
  static void RemoveItem(const SlItem& item);
};

}  // namespace framework
