/*
 * Lets mkdtemp pick and create the folder in one step, and removes the tree without throwing.
 */
#include "engine/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

#include "engine/storage/files.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp overwrites the X's in place, hence a mutable string.
  std::string pattern = std::filesystem::temp_directory_path() / "run-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw FileError("create", pattern, std::generic_category().message(errno));
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
