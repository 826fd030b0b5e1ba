#pragma once

#include <filesystem>

namespace engine {

/// A new, empty folder that is removed, with all that it holds, when this object goes.
class TemporaryFolder {
 public:
  /// Throws FileError.
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace engine
