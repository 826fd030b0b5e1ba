#include "sandbox/store/receipts.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "sandbox/ground/files.h"

namespace sandbox {

constexpr std::string_view kFileName = "receipts.json";

void Receipts::Load() {
  const auto file = SandboxFile(kFileName);
  if (!file || !engine::FileExists(*file)) return;
  try {
    const engine::Value stored = ReadJson(*file);
    _issued = stored.Get("issued").AsInteger();
    for (const auto& [id, receipt] : stored.Get("receipts").AsObject()) _byProduct[id] = receipt.AsString();
  } catch (const std::exception& error) {
    engine::LogError("Cannot read {}: {}", file->string(), error.what());
    engine::SetAside(*file);
  }
}

std::string Receipts::Find(std::string_view productId) const {
  const auto entry = _byProduct.find(productId);
  return entry == _byProduct.end() ? "" : entry->second;
}

bool Receipts::Issue(const std::string& productId) {
  // The count keeps receipts apart under a simulated clock, and the time after this file has been lost.
  _byProduct[productId] = fmt::format("test-{}-{}", ++_issued, engine::DateTime::UtcNow().ticks);
  if (Save()) return true;
  _byProduct.erase(productId);
  return false;
}

void Receipts::Remove(std::string_view productId) {
  if (_byProduct.erase(std::string(productId)) > 0) Save();
}

bool Receipts::Save() const {
  const auto file = SandboxFile(kFileName);
  if (!file) return true;
  const engine::Value stored = engine::Value::Members{
      {"issued", _issued}, {"receipts", engine::Value::Members(_byProduct.begin(), _byProduct.end())}};
  const std::string json = stored.Dump();
  try {
    engine::ReplaceFile(*file, engine::Bytes(json.begin(), json.end()));
    return true;
  } catch (const engine::FileError& error) {
    engine::LogError("{}", error.what());
    return false;
  }
}

}  // namespace sandbox
