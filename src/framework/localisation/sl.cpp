/*
 * Answers text lookups from one registry, filled on first use with the built-in languages and the
 * extra tables. A lookup picks the language, then the table for the key, and leaves the text or
 * plural choice to SlLanguage. A change of language moves the current index first, then rewrites
 * the registered items and lastly raises the event, so that items and listeners both find the new
 * language in place.
 */
#include "framework/localisation/sl.h"

#include <deque>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/core/text.h"
#include "framework/localisation/sl_item.h"
#include "framework/localisation/text_table.h"

namespace framework {
namespace {

struct Registry {
  bool isSetUp = false;
  // A deque, because push_back leaves references to its elements valid, and callers may hold the
  // pointers that GetLanguages gives out.
  std::deque<SlLanguage> languages;  ///< The base language is the first.
  std::deque<SlLanguage> extras;     ///< The texts of "Texts/", kept apart from the built-in ones.
  size_t current = 0;
  std::vector<engine::Ref<SlItem>> items;
  engine::Event<const SlLanguage&> languageChanged;
};

Registry& State() {
  Registry& state = engine::Slot<Registry>();
  // The flag is set before the filling, because Init and AddLanguage call State again; without
  // that they would recurse without end.
  if (std::exchange(state.isSetUp, true)) return state;
  Translations builtIn = BuiltInTexts();
  // English goes first, as index 0 is both the base language and the initial current one.
  Sl::Init(std::move(builtIn.english));
  Sl::AddLanguage(std::move(builtIn.russian));
  Translations extra = LoadExtraTexts();
  state.extras = {std::move(extra.english), std::move(extra.russian)};
  return state;
}

const SlLanguage* FindIn(const std::deque<SlLanguage>& languages, std::string_view id) {
  for (const SlLanguage& language : languages) {
    if (language.Id() == id) return &language;
  }
  return nullptr;
}

/// The table that answers for `key`; null, with a warning, for an unknown language.
const SlLanguage* TableFor(std::string_view languageId, std::string_view key) {
  const SlLanguage* language = FindIn(State().languages, languageId);
  if (!language) {
    engine::LogWarning("{} is not exist", languageId);
    return nullptr;
  }
  // A built-in text wins over an extra one with the same key. When neither table has it, the extra
  // one is returned, and its lookup gives the warning and the key.
  if (language->HasKey(key)) return language;
  const SlLanguage* extra = FindIn(State().extras, languageId);
  return extra ? extra : language;
}

}  // namespace

std::string Sl::GetValue(std::string_view key) { return GetValue(CurrentLanguage().Id(), key); }

std::string Sl::GetValue(std::string_view key, int number) { return GetValue(CurrentLanguage().Id(), key, number); }

std::string Sl::GetValue(std::string_view languageId, std::string_view key) {
  const SlLanguage* table = TableFor(languageId, key);
  return table ? table->GetValue(key) : std::string(key);
}

std::string Sl::GetValue(std::string_view languageId, std::string_view key, int number) {
  const SlLanguage* table = TableFor(languageId, key);
  return table ? table->GetValue(key, number) : std::string(key);
}

std::string Sl::Format(std::string_view key, std::string_view argument) {
  return engine::ReplaceAll(GetValue(key), "{0}", argument);
}

const SlLanguage& Sl::BaseLanguage() { return State().languages.front(); }

const SlLanguage& Sl::CurrentLanguage() {
  const Registry& state = State();
  return state.languages[state.current];
}

std::vector<const SlLanguage*> Sl::GetLanguages() {
  std::vector<const SlLanguage*> languages;
  for (const SlLanguage& language : State().languages) languages.push_back(&language);
  return languages;
}

bool Sl::IsLanguageExist(std::string_view languageId) { return FindIn(State().languages, languageId) != nullptr; }

void Sl::ChangeLanguage(std::string_view languageId) {
  Registry& state = State();
  const auto language = std::ranges::find(state.languages, languageId, &SlLanguage::Id);
  if (language == state.languages.end() || &*language == &CurrentLanguage()) return;
  state.current = size_t(language - state.languages.begin());
  // Works on a copy, since an item's SetValue could add or remove items and so invalidate the
  // loop's iterators.
  for (const auto& item : std::vector(state.items)) {
    if (item) item->SetValue(CurrentLanguage().Id(), item->LocalizationKey());
  }
  state.languageChanged.Raise(CurrentLanguage());
}

void Sl::ChangeLanguage() {
  const Registry& state = State();
  // With two languages the index goes 0, 1, 0; with one it lands on the current language and
  // nothing is changed.
  ChangeLanguage(state.languages[(state.current + 1) % state.languages.size()].Id());
}

engine::Event<const SlLanguage&>& Sl::LanguageChanged() { return State().languageChanged; }

void Sl::Init(SlLanguage baseLanguage) {
  if (State().languages.empty()) AddLanguage(std::move(baseLanguage));
}

void Sl::AddLanguage(SlLanguage language) {
  if (!IsLanguageExist(language.Id())) State().languages.push_back(std::move(language));
}

void Sl::AddItem(SlItem& item) {
  auto& items = State().items;
  // Registering twice must not lead to two updates per change.
  if (std::find(items.begin(), items.end(), &item) == items.end()) items.emplace_back(&item);
}

void Sl::RemoveItem(const SlItem& item) { std::erase(State().items, &item); }

void Sl::StartService() { engine::StartSlot<Registry>(); }

}  // namespace framework
