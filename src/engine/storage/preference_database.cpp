#include "engine/storage/preference_database.h"

#include <sqlite3.h>

#include <optional>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMilliseconds = 200;

void Check(sqlite3* connection, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  // The statements are fixed, so a plain SQL error can only mean that the table is not the one they expect.
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  throw PreferenceDatabase::Error(sqlite3_errmsg(connection), damaged);
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : _connection(connection) {
    Check(_connection, sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  /// Leaves the statement ready to run again, whether it succeeds or throws.
  template <class... Arguments>
  void Run(const Arguments&... arguments) {
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rewind(_statement, sqlite3_reset);
    int parameter = 0;
    (Check(_connection, Bind(++parameter, arguments)), ...);
    NextRow();
  }

  bool NextRow() {
    const int status = sqlite3_step(_statement);
    Check(_connection, status);
    return status == SQLITE_ROW;
  }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
  }

  std::optional<PreferenceValue> Value(int column) {
    switch (sqlite3_column_type(_statement, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(_statement, column);
      case SQLITE_FLOAT:
        // A number beyond a float's range is read as no value, so that the default holds.
        if (const std::optional<float> number = NarrowToFloat(sqlite3_column_double(_statement, column)))
          return *number;
        return std::nullopt;
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

 private:
  int Bind(int parameter, int value) { return sqlite3_bind_int(_statement, parameter, value); }
  int Bind(int parameter, float value) { return sqlite3_bind_double(_statement, parameter, value); }
  int Bind(int parameter, const std::string& value) {
    return sqlite3_bind_text64(_statement, parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3* _connection;
  sqlite3_stmt* _statement = nullptr;
};

std::string FileUri(const std::filesystem::path& file) {
  std::string uri = "file://";
  for (const char c : std::filesystem::absolute(file).string()) {
    uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
  }
  return uri;
}

/// Preparing a statement takes longer than running it on a few rows, and every new top speed is written at once.
struct WriteStatements {
  explicit WriteStatements(sqlite3* connection)
      : begin(connection, "BEGIN IMMEDIATE"),
        commit(connection, "COMMIT"),
        store(connection, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)"),
        erase(connection, "DELETE FROM preferences WHERE key = ?") {}

  Statement begin, commit, store, erase;
};

}  // namespace

struct PreferenceDatabase::Connection {
  explicit Connection(sqlite3* opened) : handle(opened, sqlite3_close) {}

  sqlite3* Get() const { return handle.get(); }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
  std::optional<WriteStatements> writes;  ///< Prepared at the first write; finalised before the handle closes.
  std::function<void(int)> onWrite;
};

PreferenceDatabase::PreferenceDatabase(PreferenceDatabase&&) noexcept = default;
PreferenceDatabase& PreferenceDatabase::operator=(PreferenceDatabase&&) noexcept = default;
PreferenceDatabase::~PreferenceDatabase() = default;

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file, Access access) {
  const bool writable = access == Access::ReadWrite;
  const std::string uri = FileUri(file) + (writable ? "?mode=rwc" : "?mode=ro&immutable=1");
  sqlite3* connection = nullptr;
  const int status =
      sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _connection = std::make_unique<Connection>(connection);
  Check(connection, status);
  if (!writable) return;

  sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
  // A commit to the write-ahead log survives a kill without waiting for the disk, so a flush fits inside a frame.
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

PreferenceMap PreferenceDatabase::ReadAll() {
  PreferenceMap values;
  Statement select(_connection->Get(), "SELECT key, value FROM preferences");
  while (select.NextRow()) {
    if (auto value = select.Value(1)) values.emplace(select.Text(0), std::move(*value));
  }
  return values;
}

void PreferenceDatabase::Write(const std::set<std::string>& keys, const PreferenceMap& values) {
  if (!_connection->writes) _connection->writes.emplace(_connection->Get());
  WriteStatements& statements = *_connection->writes;
  statements.begin.Run();
  try {
    for (const std::string& key : keys) {
      if (const auto entry = values.find(key); entry != values.end()) {
        std::visit([&](const auto& value) { statements.store.Run(key, value); }, entry->second);
      } else {
        statements.erase.Run(key);
      }
    }
    statements.commit.Run();
  } catch (const Error&) {
    sqlite3_exec(_connection->Get(), "ROLLBACK", nullptr, nullptr, nullptr);  // Fails if SQLite has done so already.
    throw;
  }
}

void PreferenceDatabase::WatchLog(std::function<void(int pages)> onWrite) {
  _connection->onWrite = std::move(onWrite);
  // This takes the place of SQLite's own checkpoints, which would sync in the middle of a write.
  sqlite3_wal_hook(
      _connection->Get(),
      [](void* connection, sqlite3*, const char*, int pages) {
        static_cast<Connection*>(connection)->onWrite(pages);
        return SQLITE_OK;
      },
      _connection.get());
}

void PreferenceDatabase::CheckpointLog() {
  int logged = 0;
  int copied = 0;
  Check(_connection->Get(),
        sqlite3_wal_checkpoint_v2(_connection->Get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied));
  // The first write to a log that is all copied, or not there yet, starts it afresh and syncs its new header: better
  // this one, which changes nothing, than the next flush.
  if (logged == copied) Execute("PRAGMA user_version = 0");
}

void PreferenceDatabase::Execute(const char* sql) {
  Check(_connection->Get(), sqlite3_exec(_connection->Get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine
