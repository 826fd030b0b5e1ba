/*
 * Parses JSON assets on first request and keeps the values, whole ones and bare top nodes in
 * separate maps. The references handed out hold while more files are added, since map entries do
 * not move.
 */
#include "engine/assets/data_asset.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/slot.h"

namespace engine {
namespace {

using ByPath = std::map<std::string, Value, std::less<>>;

struct ParsedFiles {
  ByPath byPath;
  ByPath topNodes;
};

/// What a template's top node leaves to the rest of the tree.
const std::initializer_list<std::string_view> kBelowTop = {"children", "override"};

Value Parse(std::string_view path, std::initializer_list<std::string_view> leftOut) {
  const std::string json = Resources::Read(Resources::Require(path, {".json"}));
  // Only parsing is wrapped, since the errors of `Require` and `Read` name the file already.
  return InPlace("asset", fmt::format("{}.json", path), [&] { return Value::ParseTop(json, leftOut); });
}

}  // namespace

const Value& LoadValue(std::string_view path) {
  auto& parsed = Cache<ParsedFiles>().byPath;
  if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
  // If `Parse` throws, nothing is stored, and the next call tries the file again.
  return parsed.emplace(path, Parse(path, {})).first->second;
}

const Value& LoadTopNode(std::string_view path) {
  auto& files = Cache<ParsedFiles>();
  if (const auto known = files.topNodes.find(path); known != files.topNodes.end()) return known->second;
  Value top;
  if (const auto whole = files.byPath.find(path); whole != files.byPath.end()) {
    // A copy, because erasing from the stored value would take the children from users of
    // `LoadValue`.
    top = whole->second;
    for (const std::string_view key : kBelowTop) {
      if (top.IsObject()) top.Erase(key);
    }
  } else {
    top = Parse(path, kBelowTop);
  }
  return files.topNodes.emplace(path, std::move(top)).first->second;
}

void RethrowInPlace(std::string_view kind, std::string_view name, const std::exception& error) {
  throw AssetError(fmt::format("{} \"{}\": {}", kind, name, error.what()));
}

}  // namespace engine
