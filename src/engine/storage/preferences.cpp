#include "engine/storage/preferences.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/slot.h"
#include "engine/storage/committer.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_database.h"

namespace engine {
namespace {

using Access = PreferenceDatabase::Access;

/// Keeps the write-ahead log short from the committer's thread, with a connection of its own: copying the log into
/// the database syncs both, and so does the first write to a log started afresh. A flush never waits for it: one
/// that comes meanwhile, once in some thousand pages written, is made in the frame after.
class LogKeeper {
 public:
  static constexpr int kLongestLog = 1000;  ///< Pages, as SQLite's own checkpoints have it.

  /// Starts the log before the first frame: one that is not there yet would be made by the first flush, and synced.
  LogKeeper(PreferenceDatabase& database, std::filesystem::path file, Committer& committer)
      : _file(std::move(file)), _committer(committer) {
    Checkpoint(database);
  }
  LogKeeper(const LogKeeper&) = delete;
  LogKeeper& operator=(const LogKeeper&) = delete;
  ~LogKeeper() { Settle(); }

  void Settle() { _committer.Settle(); }

  /// Held while a flush writes; empty while the log is being kept.
  std::unique_lock<std::mutex> TryTurn() { return std::unique_lock(_mutex, std::try_to_lock); }

  void Heed(int pages) {
    if (pages >= kLongestLog) Start();
  }

 private:
  void Start() {
    // A process forked from the run has no thread to keep it, and SQLite's own checkpoints are off.
    if (Committer::OfThisRun() != &_committer || _isDue.exchange(true)) return;
    // Names no file: what lists the folder meanwhile finds it as it was, and the database is read by nothing else.
    _committer.Add({}, [this] { Keep(); });
  }

  /// On the committer's thread.
  void Keep() {
    {
      const std::lock_guard turn(_mutex);
      try {
        if (!_connection) _connection.emplace(_file, Access::ReadWrite);
      } catch (const PreferenceDatabase::Error& error) {
        LogWarning("Cannot open {}: {}", _file.string(), error.what());
      }
      if (_connection) Checkpoint(*_connection);
      _isDue = false;
    }
    RunOnMainThread(Preferences::Flush);  // What came in the meantime.
  }

  void Checkpoint(PreferenceDatabase& connection) const {
    try {
      connection.CheckpointLog();
    } catch (const PreferenceDatabase::Error& error) {
      LogWarning("Cannot checkpoint {}: {}", _file.string(), error.what());
    }
  }

  std::filesystem::path _file;
  Committer& _committer;
  std::mutex _mutex;
  std::optional<PreferenceDatabase> _connection;  ///< The committer's alone.
  std::atomic<bool> _isDue = false;
};

class Store {
 public:
  ~Store() { Close(); }

  void Open(const std::filesystem::path& file) {
    Close();
    _file = file;
    _values.clear();
    _unsaved.clear();
    Outcome outcome = Load(Access::ReadWrite);
    if (outcome == Outcome::Damaged && SetAsideDatabase()) outcome = Load(Access::ReadWrite);
    if (outcome == Outcome::Unavailable && FileExists(file)) Load(Access::Snapshot);
    if (Committer* committer = Committer::OfThisRun(); committer && _database) {
      _log = std::make_unique<LogKeeper>(*_database, _file, *committer);
      _database->WatchLog([log = _log.get()](int pages) { log->Heed(pages); });
    }
  }

  /// Opened, since only that names a file, but with nothing to write to.
  bool IsKeptForTheRunOnly() const { return !_file.empty() && !_database; }

  const PreferenceValue* Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : &entry->second;
  }

  void Set(std::string_view key, PreferenceValue value) {
    if (const PreferenceValue* stored = Find(key); stored && *stored == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _unsaved.emplace(key);
  }

  void Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _unsaved.emplace(key);
  }

  void DeleteAll() {
    for (const auto& [key, value] : std::exchange(_values, {})) _unsaved.insert(key);
  }

  void Flush() {
    if (!_database || _unsaved.empty()) return;
    std::unique_lock<std::mutex> turn;
    if (_log && !(turn = _log->TryTurn())) return;
    try {
      _database->Write(_unsaved, _values);
      _unsaved.clear();
      _failing = false;
    } catch (const PreferenceDatabase::Error& error) {
      if (!std::exchange(_failing, true)) LogError("Cannot write {}: {}", _file.string(), error.what());
    }
  }

 private:
  enum class Outcome { Loaded, Damaged, Unavailable };

  /// Only a database that was read in full is ever written to: defaults must not replace values that went unseen.
  Outcome Load(Access access) {
    try {
      PreferenceDatabase database(_file, access);
      _values = database.ReadAll();
      if (access == Access::ReadWrite) _database = std::move(database);
      return Outcome::Loaded;
    } catch (const PreferenceDatabase::Error& error) {
      LogError("Cannot open {}: {}", _file.string(), error.what());
      return error.damaged ? Outcome::Damaged : Outcome::Unavailable;
    }
  }

  /// The last flush, once the log keeper is done; the file's last connection then copies the log into it.
  void Close() {
    if (_log) _log->Settle();
    Flush();
    _log.reset();
    _database.reset();
  }

  bool SetAsideDatabase() const {
    if (!SetAside(_file)) return false;
    if (const std::string log = _file.string() + "-wal"; FileExists(log)) SetAside(log);
    return true;
  }

  std::filesystem::path _file;
  std::optional<PreferenceDatabase> _database;
  std::unique_ptr<LogKeeper> _log;  ///< Where the run has a committer.
  PreferenceMap _values;
  std::set<std::string> _unsaved;  ///< Keys set or deleted since the last successful flush.
  bool _failing = false;           ///< A full disk is reported once, not at every flush.
};

template <class T>
T Get(std::string_view key, T fallback) {
  const T* value = std::get_if<T>(Slot<Store>().Find(key));
  return value ? *value : fallback;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) { Slot<Store>().Open(file); }

void Preferences::StartService(const std::optional<std::filesystem::path>& file) {
  StartSlot<Store>();
  if (file) Open(*file);
}

bool Preferences::IsKeptForTheRunOnly() { return Slot<Store>().IsKeptForTheRunOnly(); }

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) { return Slot<Store>().Find(key) != nullptr; }

void Preferences::SetInt(std::string_view key, int value) { Slot<Store>().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Slot<Store>().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Slot<Store>().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) { Slot<Store>().Delete(key); }

void Preferences::DeleteAll() { Slot<Store>().DeleteAll(); }

void Preferences::Flush() { Slot<Store>().Flush(); }

}  // namespace engine
