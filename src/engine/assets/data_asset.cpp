#include "engine/assets/data_asset.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/slot.h"

namespace engine {
namespace {

struct ParsedFiles {
  std::map<std::string, Value, std::less<>> byPath;
};

}  // namespace

const Value& LoadValue(std::string_view path) {
  auto& parsed = Slot<ParsedFiles>().byPath;
  if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
  const std::string json = Resources::Read(Resources::Require(path, {".json"}));
  Value value = InPlace("asset", fmt::format("{}.json", path), [&] { return Value::Parse(json); });
  return parsed.emplace(path, std::move(value)).first->second;
}

void RethrowInPlace(std::string_view kind, std::string_view name, const std::exception& error) {
  throw AssetError(fmt::format("{} \"{}\": {}", kind, name, error.what()));
}

}  // namespace engine
