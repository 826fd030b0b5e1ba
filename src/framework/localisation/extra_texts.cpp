/*
 * Builds the English and Russian tables from the JSON files listed under "Texts"; a row without
 * "en" uses its key as the English text.
 */
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "framework/localisation/text_table.h"

namespace framework {
namespace {

void AddFile(Translations& translations, const std::string& file) {
  const engine::Value rows = engine::Value::Parse(engine::Resources::Read(file));
  for (const auto& [key, texts] : rows.AsObject()) {
    const engine::Value* english = texts.Find("en");
    translations.Add(key, english ? english->AsString() : key, texts.Get("ru").AsString());
  }
}

}  // namespace

Translations LoadExtraTexts() {
  Translations translations;
  for (const std::string& path : engine::Resources::List("Texts", {".json"})) {
    // Guarded file by file, so that one that fails to parse does not keep the others from loading.
    engine::Guarded(path, [&] { AddFile(translations, engine::Resources::Require(path, {".json"})); });
  }
  return translations;
}

}  // namespace framework
