#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// One language: its texts by key, and the rule that picks a plural form.
class SlLanguage {
 public:
  SlLanguage(std::string id, std::string name) : _id(std::move(id)), _name(std::move(name)) {}

  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }

  /// Adds the text or replaces it.
  void SetValue(std::string_view key, std::string text);
  void RemoveKey(std::string_view key);
  bool HasKey(std::string_view key) const { return _data.contains(key); }
  /// In the order in which they were first set.
  const std::vector<std::string>& GetKeys() const { return _keys; }

  /// A missing key is a warning, and stands for itself.
  std::string GetValue(std::string_view key) const;
  /// The form that goes with `number`, out of a text that lists "many,one,few".
  std::string GetValue(std::string_view key, int number) const;

 private:
  std::string _id;
  std::string _name;
  std::map<std::string, std::string, std::less<>> _data;
  std::vector<std::string> _keys;
};

}  // namespace framework
