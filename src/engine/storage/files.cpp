#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/storage/committer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file whose every operation throws std::system_error when it fails.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : _handle(Checked(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (_handle >= 0) ::close(_handle);
  }

  Bytes ReadAll(std::size_t maxSize) {
    struct stat status {};
    Checked(::fstat(_handle, &status));
    if (!S_ISREG(status.st_mode)) Fail(std::errc::invalid_argument);
    if (std::cmp_greater(status.st_size, maxSize)) Fail(std::errc::file_too_large);

    Bytes content(static_cast<std::size_t>(status.st_size));
    Transfer(::read, std::span(content));
    return content;
  }

  void WriteAll(std::span<const std::uint8_t> content) { Transfer(::write, content); }
  void Sync() { Checked(::fsync(_handle)); }
  void Close() { Checked(::close(std::exchange(_handle, -1))); }

 private:
  [[noreturn]] static void Fail(std::errc reason) { throw std::system_error(std::make_error_code(reason)); }

  template <class Result>
  static Result Checked(Result result) {
    if (result < 0) Fail(std::errc(errno));
    return result;
  }

  /// One call may move fewer bytes than asked for, or be interrupted before it moves any.
  template <class Call, class Byte>
  void Transfer(Call call, std::span<Byte> bytes) {
    while (!bytes.empty()) {
      const ssize_t moved = call(_handle, bytes.data(), bytes.size());
      if (moved < 0 && errno == EINTR) continue;
      if (Checked(moved) == 0) Fail(std::errc::io_error);
      bytes = bytes.subspan(static_cast<std::size_t>(moved));
    }
  }

  int _handle;
};

/// Makes a rename survive a power cut. The new file is in place by now, so a failure here is not a failed write.
void SyncFolder(const fs::path& folder) {
  try {
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
  } catch (const std::system_error& error) {
    LogWarning("Cannot sync {}: {}", folder.string(), error.code().message());
  }
}

void WaitForCommits(const fs::path& place) {
  if (Committer* committer = Committer::OfThisRun()) committer->WaitFor(place);
}

std::vector<fs::path> OnTheirWay(const fs::path& folder) {
  Committer* committer = Committer::OfThisRun();
  return committer ? committer->PendingIn(folder) : std::vector<fs::path>();
}

/// Whether the file is on its way to the disk: then its draft holds it whole, until the committer renames it.
bool IsOnItsWay(const fs::path& file) {
  Committer* committer = Committer::OfThisRun();
  return committer && committer->IsPending(file);
}

constexpr std::string_view kDraftExtension = ".tmp";
constexpr std::string_view kJournalExtension = ".commit";
constexpr std::size_t kLongestJournal = 4096;

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw FileError("write", to, error.message());
}

/// A draft, and the file that it is to replace.
struct Move {
  fs::path draft;
  fs::path file;
};

void Sync(const Move& move) {
  try {
    Descriptor(move.draft, O_RDONLY).Sync();
  } catch (const std::system_error& error) {
    throw FileError("write", move.file, error.code().message());
  }
}

/// Syncs the draft unless that is done, and renames it over its file. Throws FileError, having removed the draft.
void PutInPlace(const Move& move, bool isSynced) {
  try {
    if (!isSynced) Sync(move);
    Rename(move.draft, move.file);
  } catch (const FileError&) {
    ::unlink(move.draft.c_str());
    throw;
  }
  SyncFolder(move.file.parent_path());
}

/// The journal goes into place once every draft is synced, and from then on they count as committed: if the renames
/// that follow are cut short, `FinishWrites` makes them at the next start. Throws FileError; one that comes before the
/// journal is in place leaves no draft.
void PutInPlaceTogether(const std::vector<Move>& drafts, const Move& journal, bool isSynced) {
  try {
    if (!isSynced) {
      for (const Move& draft : drafts) Sync(draft);
      Sync(journal);
    }
    Rename(journal.draft, journal.file);
  } catch (const FileError&) {
    for (const Move& draft : drafts) ::unlink(draft.draft.c_str());
    ::unlink(journal.draft.c_str());
    throw;
  }
  const fs::path folder = journal.file.parent_path();
  SyncFolder(folder);
  for (const Move& draft : drafts) Rename(draft.draft, draft.file);
  SyncFolder(folder);
  if (::unlink(journal.file.c_str()) != 0) {
    LogWarning("Cannot delete {}: {}", journal.file.string(), std::strerror(errno));
  }
}

/// Puts drafts in place at once, or, when saving in the background, leaves that to the run's committer. Work for the
/// committer must not throw: there a failure is logged, and handed to `onFailure` on the main thread.
void CarryOut(Syncing syncing, std::vector<fs::path> places, std::function<void()> commit, WriteFailure onFailure) {
  Committer* committer = syncing == Syncing::InBackground ? Committer::OfThisRun() : nullptr;
  if (!committer) return commit();
  committer->Add(std::move(places), [commit = std::move(commit), onFailure = std::move(onFailure)] {
    try {
      commit();
    } catch (const FileError& error) {
      LogError("{}", error.what());
      if (onFailure) RunOnMainThread([onFailure, error] { onFailure(error); });
    }
  });
}

/// The files that a journal names, one a line. Only names of files in its own folder count.
std::vector<std::string> NamesIn(const Bytes& journal) {
  std::vector<std::string> names;
  const std::string_view text(reinterpret_cast<const char*>(journal.data()), journal.size());
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find('\n', start), text.size());
    const std::string_view name = text.substr(start, end - start);
    if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos) {
      names.emplace_back(name);
    }
  }
  return names;
}

void RemoveLeftover(const fs::path& draft) {
  if (RemoveFile(draft)) Log("Removed {}, which a write cut short left", draft.string());
}

void FinishJournal(const fs::path& journal) {
  try {
    for (const std::string& name : NamesIn(ReadFile(journal, kLongestJournal))) {
      const fs::path target = journal.parent_path() / name;
      const fs::path draft = target.string() + std::string(kDraftExtension);
      if (FileExists(draft)) Rename(draft, target);
    }
    SyncFolder(journal.parent_path());
    RemoveFile(journal);
    Log("Finished the writes that {} names", journal.filename().string());
  } catch (const FileError& error) {
    LogError("{}", error.what());
  }
}

}  // namespace

void SettleFiles() {
  if (Committer* committer = Committer::OfThisRun()) committer->Settle();
}

FileError::FileError(std::string_view action, const fs::path& path, std::string_view reason)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), reason)) {}

// What reads or lists a file on its way to the disk finds it as it will be, and does not wait for the disk.

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return IsOnItsWay(path) || fs::is_regular_file(path, ignored);
}

Bytes ReadFile(const fs::path& path, std::size_t maxSize) {
  try {
    // Without O_NONBLOCK, a pipe in the file's place would hang the game before it could be refused.
    constexpr int kFlags = O_RDONLY | O_NONBLOCK;
    if (IsOnItsWay(path)) {
      try {
        return Descriptor(path.string() + std::string(kDraftExtension), kFlags).ReadAll(maxSize);
      } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) throw;  // Else it is in place by now.
      }
    }
    return Descriptor(path, kFlags).ReadAll(maxSize);
  } catch (const std::system_error& error) {
    throw FileError("read", path, error.code().message());
  }
}

void ReplaceFile(const fs::path& path, std::span<const std::uint8_t> content, Syncing syncing, WriteFailure onFailure) {
  FileDraft(path, content, syncing).Commit(std::move(onFailure));
}

FileDraft::FileDraft(const fs::path& path, std::span<const std::uint8_t> content, Syncing syncing)
    : _path(fs::absolute(path)), _draft(_path.string() + std::string(kDraftExtension)), _syncing(syncing) {
  WaitForCommits(_path);  // Its draft may still be on its way.
  try {
    fs::create_directories(_path.parent_path());
    Descriptor file(_draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.WriteAll(content);
    if (_syncing == Syncing::Wait) file.Sync();
    file.Close();
  } catch (const std::system_error& error) {
    ::unlink(_draft.c_str());
    throw FileError("write", _path, error.code().message());
  }
}

FileDraft::~FileDraft() {
  if (!_draft.empty()) ::unlink(_draft.c_str());
}

void FileDraft::Commit(WriteFailure onFailure) {
  const Move move{std::exchange(_draft, fs::path()), _path};
  const bool isSynced = _syncing == Syncing::Wait;
  CarryOut(
      _syncing, {_path}, [move, isSynced] { PutInPlace(move, isSynced); }, std::move(onFailure));
}

void FileDraft::CommitTogether(std::span<FileDraft* const> drafts, WriteFailure onFailure) {
  std::string names;
  for (const FileDraft* draft : drafts) names += draft->_path.filename().string() + "\n";
  const Syncing syncing = drafts.front()->_syncing;
  // Written here, with the drafts, so that a full disk refuses them at once.
  FileDraft journal(drafts.front()->_path.string() + std::string(kJournalExtension),
                    std::span(reinterpret_cast<const std::uint8_t*>(names.data()), names.size()), syncing);

  std::vector<Move> moves;
  std::vector<fs::path> places{journal._path};
  for (FileDraft* draft : drafts) {
    moves.push_back({std::exchange(draft->_draft, fs::path()), draft->_path});
    places.push_back(draft->_path);
  }
  const Move journalMove{std::exchange(journal._draft, fs::path()), journal._path};
  const bool isSynced = syncing == Syncing::Wait;
  CarryOut(
      syncing, std::move(places), [moves, journalMove, isSynced] { PutInPlaceTogether(moves, journalMove, isSynced); },
      std::move(onFailure));
}

void FinishWrites(const fs::path& folder) {
  for (const fs::path& journal : ListFiles(folder, kJournalExtension)) FinishJournal(journal);
  for (const fs::path& draft : ListFiles(folder, kDraftExtension)) RemoveLeftover(draft);
}

void RemoveDraft(const fs::path& path) {
  if (const fs::path draft = path.string() + std::string(kDraftExtension); FileExists(draft)) RemoveLeftover(draft);
}

bool RemoveFile(const fs::path& path) {
  WaitForCommits(path);
  std::error_code error;
  fs::remove(path, error);
  if (error) LogError("Cannot delete {}: {}", path.string(), error.message());
  return !error;
}

bool SetAside(const fs::path& path) {
  WaitForCommits(path);
  fs::path refuge = path.string() + ".damaged";
  for (int copy = 2; FileExists(refuge); ++copy) refuge = fmt::format("{}.damaged{}", path.string(), copy);

  std::error_code error;
  fs::rename(path, refuge, error);
  if (error) {
    LogError("Cannot set {} aside: {}", path.string(), error.message());
    return false;
  }
  LogWarning("{} is unreadable and was set aside as {}", path.string(), refuge.filename().string());
  return true;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->path().extension() == extension && entry->is_regular_file(ignored)) files.push_back(entry->path());
  }
  for (const fs::path& coming : OnTheirWay(folder)) {
    if (coming.extension() == extension) files.push_back(folder / coming.filename());
  }
  std::ranges::sort(files);
  files.erase(std::ranges::unique(files).begin(), files.end());
  return files;
}

}  // namespace engine
