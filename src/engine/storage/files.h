#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// A file could not be read or written. The message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view action, const std::filesystem::path& path, std::string_view reason);
};

bool FileExists(const std::filesystem::path& path);

/// The whole of a regular file. Throws FileError, also for one longer than `maxSize` bytes.
Bytes ReadFile(const std::filesystem::path& path, std::size_t maxSize);

/// Writes beside `path`, syncs, and renames over it: whatever fails, and whenever the process dies, the file holds
/// either all of its earlier content or all of the new. Missing folders are made. Throws FileError.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> content);

/// `ReplaceFile` in two steps, for files that belong together: draft them all, then commit them together, and neither
/// a full disk nor a kill can leave one of them new and another old. A draft that is not committed is removed.
/// Throws FileError.
class FileDraft {
 public:
  FileDraft(std::filesystem::path path, std::span<const std::uint8_t> content);
  FileDraft(const FileDraft&) = delete;
  FileDraft& operator=(const FileDraft&) = delete;
  ~FileDraft();

  void Commit();

  /// Drafts in one folder. First a journal that names them is written beside them, and from then on they count as
  /// committed: if the renames that follow are cut short, `FinishWrites` makes them at the next start.
  static void CommitTogether(std::span<FileDraft* const> drafts);

 private:
  std::filesystem::path _path;
  std::filesystem::path _draft;
};

/// What a killed run left in the folder: renames that a journal of `FileDraft::CommitTogether` still asks for are
/// made, and every other draft is removed.
void FinishWrites(const std::filesystem::path& folder);
/// Removes the draft of one file, in a folder that is not the game's alone.
void RemoveDraft(const std::filesystem::path& path);

/// True if the file is gone afterwards; a failure is logged.
bool RemoveFile(const std::filesystem::path& path);

/// Renames an unreadable file to "<name>.damaged", so that the next write does not destroy what might be rescued.
/// Files set aside earlier are kept. The outcome is logged.
bool SetAside(const std::filesystem::path& path);

/// The files directly in `folder` whose names end in `extension` (".rpl"), sorted; none if there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

}  // namespace engine
