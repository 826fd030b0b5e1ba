#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/assets/resources.h"
#include "engine/scene/fields.h"

namespace engine {

/// The parsed file `path` + ".json", read once per run.
const Value& LoadValue(std::string_view path);
/// The top node of that template, without its "children" and "override": they are checked, but not kept, for a
/// catalogue reads a few fields of many long templates. Read once per run, from `LoadValue` if it has the file.
const Value& LoadTopNode(std::string_view path);

[[noreturn]] void RethrowInPlace(std::string_view kind, std::string_view name, const std::exception& error);

/// Runs `read`. If it fails, the error says first that it was in the `kind` ("asset", "node", "field") of that name.
template <class Action>
decltype(auto) InPlace(std::string_view kind, std::string_view name, Action&& read) {
  try {
    return read();
  } catch (const std::exception& error) {
    RethrowInPlace(kind, name, error);
  }
}

/// The asset at `path` as a `T`: a record with a `Describe`, or any other type that a field can have.
template <class T>
T LoadData(std::string_view path) {
  const Value& data = LoadValue(path);
  T result{};
  InPlace("asset", fmt::format("{}.json", path), [&] { ReadField(data, result, nullptr); });
  return result;
}

/// Every asset directly in `folder`, in the order of their names.
template <class T>
std::vector<T> LoadAllData(std::string_view folder) {
  std::vector<T> all;
  for (const std::string& path : Resources::List(folder, {".json"})) all.push_back(LoadData<T>(path));
  return all;
}

}  // namespace engine
