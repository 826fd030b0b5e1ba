#pragma once

#include <concepts>
#include <string>

namespace data {

/// One value of the preference store, held in memory and written back on request.
template <class T>
class BasePlayerPref {
 public:
  /// Reads the store. A plain and a scrambled preference of the same key are different entries.
  BasePlayerPref(std::string key, bool useCrypt, T defaultValue);

  const std::string& Key() const { return _key; }
  const T& Value() const { return _value; }
  const T& Default() const { return _default; }
  bool IsUsingCrypt() const { return _isUsingCrypt; }

  /// Changes the value in memory only.
  void Set(T value) { _value = std::move(value); }
  /// Changes the value in memory only. An integer stops at the ends of its range.
  void Add(T amount) requires std::same_as<T, int> || std::same_as<T, float>;

  /// Writes the entry and flushes the whole store.
  void Save() const;
  void SetAndSave(T value);
  /// Drops whatever changed since the last save.
  void Revert() { _value = GetFromFile(); }

  /// What the store holds. An absent entry gives the default; so does one that does not decode, with a warning.
  T GetFromFile() const;

 private:
  std::string _key;
  bool _isUsingCrypt;
  T _default;
  T _value;
};

using PlayerPrefBool = BasePlayerPref<bool>;
using PlayerPrefInt = BasePlayerPref<int>;
using PlayerPrefFloat = BasePlayerPref<float>;
using PlayerPrefString = BasePlayerPref<std::string>;

}  // namespace data
