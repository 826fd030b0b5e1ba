#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.h"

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

/// Syncs a draft and renames it over its file, or logs why it could not.
void CommitDraft(const fs::path& draft, const fs::path& file) {
  try {
    Descriptor(draft, O_RDONLY).Sync();
  } catch (const std::system_error& error) {
    LogError("Cannot write {}: {}", file.string(), error.code().message());
    ::unlink(draft.c_str());
    return;
  }
  std::error_code error;
  fs::rename(draft, file, error);
  if (error) {
    LogError("Cannot write {}: {}", file.string(), error.message());
    ::unlink(draft.c_str());
    return;
  }
  SyncFolder(file.parent_path());
}

/// Commits drafts in the order they come, on a thread of its own: a phone's flash can take tens of milliseconds over
/// a sync, which a frame cannot wait for. What reads or writes a file waits for its commit first. A process forked
/// from the one that started the thread has no such thread, and commits at once.
class Committer {
 public:
  static Committer& Get() {
    static Committer committer;
    return committer;
  }

  Committer(const Committer&) = delete;
  ~Committer() { Settle(); }

  void Add(const fs::path& draft, const fs::path& file) {
    if (_thread == nullptr) {
      _owner = ::getpid();
      _thread = new std::thread(&Committer::Run, this);
    }
    if (!IsOwnProcess()) return CommitDraft(draft, file);
    {
      const std::lock_guard lock(_mutex);
      _pending.push_back({Normal(draft), Normal(file)});
    }
    _changed.notify_all();
  }

  /// Until the file, or every file in the folder, is in place.
  void WaitFor(const fs::path& path) {
    if (_thread == nullptr || !IsOwnProcess()) return;
    const fs::path place = Normal(path);
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] {
      return std::ranges::none_of(
          _pending, [&](const Draft& draft) { return draft.file == place || draft.file.parent_path() == place; });
    });
  }

  /// Commits everything and ends the thread, which the next draft starts again. So no thread outlasts a run, and a
  /// process forked between runs has only the one that forked it.
  void Settle() {
    if (_thread == nullptr || !IsOwnProcess()) return;  // A forked process has no thread to join.
    {
      const std::lock_guard lock(_mutex);
      _isStopping = true;
    }
    _changed.notify_all();
    _thread->join();
    delete std::exchange(_thread, nullptr);
    _isStopping = false;
  }

 private:
  struct Draft {
    fs::path draft;
    fs::path file;
  };

  Committer() = default;

  static fs::path Normal(const fs::path& path) { return fs::absolute(path).lexically_normal(); }
  bool IsOwnProcess() const { return _owner == ::getpid(); }

  void Run() {
    std::unique_lock lock(_mutex);
    while (true) {
      _changed.wait(lock, [&] { return _isStopping || !_pending.empty(); });
      if (_pending.empty()) return;
      const Draft next = _pending.front();
      lock.unlock();
      CommitDraft(next.draft, next.file);
      lock.lock();
      _pending.pop_front();
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Draft> _pending;  ///< The first is being committed.
  bool _isStopping = false;
  pid_t _owner = 0;
  std::thread* _thread = nullptr;  ///< Left behind in a forked process, where it does not run.
};

constexpr std::string_view kDraftExtension = ".tmp";
constexpr std::string_view kJournalExtension = ".commit";
constexpr std::size_t kLongestJournal = 4096;

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw FileError("write", to, error.message());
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

void SettleFiles() { Committer::Get().Settle(); }

FileError::FileError(std::string_view action, const fs::path& path, std::string_view reason)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), reason)) {}

bool FileExists(const fs::path& path) {
  Committer::Get().WaitFor(path);
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

Bytes ReadFile(const fs::path& path, std::size_t maxSize) {
  Committer::Get().WaitFor(path);
  try {
    // Without O_NONBLOCK, a pipe in the file's place would hang the game before it could be refused.
    return Descriptor(path, O_RDONLY | O_NONBLOCK).ReadAll(maxSize);
  } catch (const std::system_error& error) {
    throw FileError("read", path, error.code().message());
  }
}

void ReplaceFile(const fs::path& path, std::span<const std::uint8_t> content, Syncing syncing) {
  FileDraft(path, content, syncing).Commit();
}

FileDraft::FileDraft(fs::path path, std::span<const std::uint8_t> content, Syncing syncing)
    : _path(std::move(path)), _draft(_path.string() + std::string(kDraftExtension)), _syncing(syncing) {
  Committer::Get().WaitFor(_path);  // Its draft may still be on its way.
  try {
    fs::create_directories(fs::absolute(_path).parent_path());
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

void FileDraft::Commit() {
  if (_syncing == Syncing::InBackground) return Committer::Get().Add(std::exchange(_draft, fs::path()), _path);
  Rename(_draft, _path);
  SyncFolder(fs::absolute(_path).parent_path());
}

void FileDraft::CommitTogether(std::span<FileDraft* const> drafts) {
  std::string names;
  for (const FileDraft* draft : drafts) names += draft->_path.filename().string() + "\n";
  const fs::path journal = drafts.front()->_path.string() + std::string(kJournalExtension);
  ReplaceFile(journal, std::span(reinterpret_cast<const std::uint8_t*>(names.data()), names.size()));

  // Committed: no draft is removed now, whatever happens.
  std::vector<fs::path> committed;
  for (FileDraft* draft : drafts) committed.push_back(std::exchange(draft->_draft, fs::path()));
  for (std::size_t index = 0; index < drafts.size(); ++index) Rename(committed[index], drafts[index]->_path);
  SyncFolder(fs::absolute(journal).parent_path());
  RemoveFile(journal);
}

void FinishWrites(const fs::path& folder) {
  for (const fs::path& journal : ListFiles(folder, kJournalExtension)) FinishJournal(journal);
  for (const fs::path& draft : ListFiles(folder, kDraftExtension)) RemoveLeftover(draft);
}

void RemoveDraft(const fs::path& path) {
  if (const fs::path draft = path.string() + std::string(kDraftExtension); FileExists(draft)) RemoveLeftover(draft);
}

bool RemoveFile(const fs::path& path) {
  Committer::Get().WaitFor(path);
  std::error_code error;
  fs::remove(path, error);
  if (error) LogError("Cannot delete {}: {}", path.string(), error.message());
  return !error;
}

bool SetAside(const fs::path& path) {
  Committer::Get().WaitFor(path);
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
  Committer::Get().WaitFor(folder);
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().extension() == extension && FileExists(entry->path())) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace engine
