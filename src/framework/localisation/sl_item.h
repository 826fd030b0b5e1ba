#pragma once

#include <string>

#include "engine/scene/component.h"

namespace framework {

/// The base of components that show a localised text. Once woken, it is told of every change of language.
class SlItem : public engine::Component {
 public:
  const std::string& LocalizationKey() const { return _key; }
  void SetLocalizationKey(std::string key) { _key = std::move(key); }

  virtual void SetValue(std::string_view languageId, std::string_view key) = 0;

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string _key;
  bool _autoSetKeyValue = true;  ///< Whether it shows its text as soon as it wakes.
};

}  // namespace framework
