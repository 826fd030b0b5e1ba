#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite file behind `Preferences`: one table, preferences(key, value). Every failure throws `Error`.
class PreferenceDatabase {
 public:
  struct Error : std::runtime_error {
    Error(const char* reason, bool isDamage) : std::runtime_error(reason), damaged(isDamage) {}
    bool damaged;  ///< The file's content is at fault, rather than the disk, its permissions or another process.
  };

  enum class Access {
    ReadWrite,
    Snapshot,  ///< Reads without a lock or a side file, which works on a full or read-only disk.
  };

  PreferenceDatabase(const std::filesystem::path& file, Access access);
  PreferenceDatabase(PreferenceDatabase&&) noexcept;
  PreferenceDatabase& operator=(PreferenceDatabase&&) noexcept;
  ~PreferenceDatabase();

  PreferenceMap ReadAll();

  /// Brings the rows of `keys` in line with `values`, all or none; a key without a value is deleted.
  void Write(const std::set<std::string>& keys, const PreferenceMap& values);

  /// After each write, `onWrite` hears how many pages the write-ahead log holds, and copying them into the database
  /// is left to `CheckpointLog`.
  void WatchLog(std::function<void(int pages)> onWrite);

  /// Copies the write-ahead log into the database, and starts it afresh. Both sync the disk, so this is for another
  /// connection to the file, on another thread.
  void CheckpointLog();

 private:
  struct Connection;

  void Execute(const char* sql);

  std::unique_ptr<Connection> _connection;
};

}  // namespace engine
