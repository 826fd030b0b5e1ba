/*
 * Finds and reads the sandbox's own files.
 */
#include "sandbox/ground/files.h"

#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace sandbox {
namespace {

constexpr size_t kMaxJsonSize = 1 << 20;

}  // namespace

std::optional<std::filesystem::path> SandboxFile(std::string_view name) {
  // Callers must check for an empty result; a path that is returned says nothing about whether the
  // file exists.
  if (!engine::Folders::IsOpen()) return {};
  return engine::Folders::Home() / "sandbox" / name;
}

engine::Value ReadJson(const std::filesystem::path& file) {
  const engine::Bytes bytes = engine::ReadFile(file, kMaxJsonSize);
  return engine::Value::Parse(std::string(bytes.begin(), bytes.end()));
}

}  // namespace sandbox
