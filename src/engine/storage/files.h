#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

/// Whether a write waits for the disk. A phone's flash can take tens of milliseconds over a sync, which a frame cannot
/// wait for: in the background, the content is written at once, so that a full disk still refuses it there, and the
/// syncs and renames are left to the run's `Committer`. Meanwhile the functions here that read or list the file find it
/// as it will be, and those that write or remove it wait for it. Where the run has no committer, the background is the
/// caller's own thread.
enum class Syncing { Wait, InBackground };

/// What a write in the background does when it fails there, on the main thread and in a later frame. The earlier file
/// is still in place. Without one, the failure is only logged.
using WriteFailure = std::function<void(const FileError&)>;

/// Writes beside `path`, syncs, and renames over it: whatever fails, and whenever the process dies, the file holds
/// either all of its earlier content or all of the new. Missing folders are made. Throws FileError.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> content,
                 Syncing syncing = Syncing::Wait, WriteFailure onFailure = {});

/// Waits until every file replaced so far is synced and in place, as before the end of a run.
void SettleFiles();

/// `ReplaceFile` in two steps, for files that belong together: draft them all, then commit them together, and neither
/// a full disk nor a kill can leave one of them new and another old. A draft that is not committed is removed.
/// Throws FileError.
class FileDraft {
 public:
  FileDraft(const std::filesystem::path& path, std::span<const std::uint8_t> content, Syncing syncing = Syncing::Wait);
  FileDraft(const FileDraft&) = delete;
  FileDraft& operator=(const FileDraft&) = delete;
  ~FileDraft();

  void Commit(WriteFailure onFailure = {});

  /// Drafts in one folder, all synced in the same way. First a journal that names them is put beside them, and from
  /// then on they count as committed: if the renames that follow are cut short, `FinishWrites` makes them at the next
  /// start.
  static void CommitTogether(std::span<FileDraft* const> drafts, WriteFailure onFailure = {});

 private:
  std::filesystem::path _path;
  std::filesystem::path _draft;
  Syncing _syncing;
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
