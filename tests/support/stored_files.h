#pragma once

#include <sys/resource.h>

#include <map>
#include <string>

#include "engine/storage/files.h"

namespace test {

/// One of the files in "tests/data/samples", which an independent MS-NRBF implementation wrote.
engine::Bytes Sample(std::string_view name);

engine::Bytes Contents(const std::filesystem::path& file);
engine::Bytes BytesOf(std::string_view text);

using StoredFiles = std::map<std::filesystem::path, engine::Bytes>;
/// Each file below the folder, by its path, with what it holds.
StoredFiles FilesIn(const std::filesystem::path& folder);

/// `bytes` with the first occurrence of `from` replaced. Throws if there is none.
engine::Bytes Patched(const engine::Bytes& bytes, std::string_view from, std::string_view to);

/// While it lives, no file can be written beyond its first `room` bytes.
class FullDisk {
 public:
  explicit FullDisk(size_t room = 0);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit _limitBefore{};
};

}  // namespace test
