/*
 * Reads a game file, picks its kind by the name of its root class, and decodes and encodes it as
 * that kind's record. Rewrite throws on what it cannot handle; Resave logs format and file errors
 * and returns false.
 */
#include "pilot/resave.h"

#include <algorithm>

#include "data/backup/backup.h"
#include "data/save/game_data.h"
#include "engine/core/log.h"
#include "framework/nrbf/nrbf.h"

namespace pilot {
namespace {

namespace nrbf = framework::nrbf;

struct FileKind {
  std::string_view rootClass;
  engine::Bytes (*rewrite)(const engine::Bytes& stream);
};

template <class Record>
constexpr FileKind KindOf() {
  // The lambda captures nothing, so it converts to the plain function pointer that a constant
  // table can hold.
  return {Record::kStoredAs.name,
          [](const engine::Bytes& stream) { return nrbf::Encode(nrbf::Decode<Record>(stream)); }};
}

constexpr FileKind kFileKinds[] = {
    KindOf<data::Backup>(),   KindOf<data::CustomLevel>(), KindOf<data::DismountData>(),
    KindOf<data::GameData>(), KindOf<data::Replay>(),
};

engine::Bytes Rewrite(const engine::Bytes& stream) {
  const auto kind = std::ranges::find(kFileKinds, nrbf::RootClassName(stream), &FileKind::rootClass);
  if (kind == std::end(kFileKinds)) throw nrbf::FormatError("not one of the game's files");
  return kind->rewrite(stream);
}

}  // namespace

bool Resave(const std::filesystem::path& input, const std::filesystem::path& output) {
  try {
    // The rewriting is finished before ReplaceFile is called, so input that does not decode leaves
    // the output untouched.
    engine::ReplaceFile(output, Rewrite(engine::ReadFile(input, nrbf::kMaxFileSize)));
    return true;
  } catch (const nrbf::FormatError& error) {
    engine::LogError("Cannot read {}: {}", input.string(), error.what());
  } catch (const engine::FileError& error) {
    engine::LogError("{}", error.what());
  }
  return false;
}

}  // namespace pilot
