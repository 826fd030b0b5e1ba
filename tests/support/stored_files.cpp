/*
 * Reads and edits file contents for storage tests, and makes writes fail by lowering the process's
 * file size limit.
 */
#include "support/stored_files.h"

#include <csignal>

#include "engine/assets/resources.h"

namespace test {

engine::Bytes Sample(std::string_view name) {
  return Contents(std::filesystem::path(engine::Resources::SharePath("tests/data/samples")) / name);
}

engine::Bytes Contents(const std::filesystem::path& file) { return engine::ReadFile(file, SIZE_MAX); }

engine::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

engine::Bytes Patched(const engine::Bytes& bytes, std::string_view from, std::string_view to) {
  std::string text(bytes.begin(), bytes.end());
  // When `from` is absent, find gives npos, and replace throws std::out_of_range for it.
  return BytesOf(text.replace(text.find(from), from.size(), to));
}

StoredFiles FilesIn(const std::filesystem::path& folder) {
  StoredFiles files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.emplace(entry.path(), Contents(entry.path()));
  }
  return files;
}

FullDisk::FullDisk(size_t room) {
  // By default SIGXFSZ would end the process; ignored, it lets the write fail with EFBIG.
  std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &_limitBefore);
  // The hard limit stays, so the destructor can raise the soft one again without privileges.
  const rlimit limit{room, _limitBefore.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &_limitBefore); }

}  // namespace test
