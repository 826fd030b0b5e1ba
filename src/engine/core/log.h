#pragma once

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
  LogType type = LogType::Log;
  std::string text;
  std::string stackTrace;  ///< What the engine was running when an exception reached it; else empty.
};

/// Which messages go to standard error.
enum class LogEcho { Nothing, Problems, Everything };

/// Carries every log message of a run to its listeners, to its file and to standard error. Any thread may write.
class LogStream {
 public:
  /// The listener runs on the thread that writes. Its owner must not be destroyed while other threads log.
  void Listen(const Object* owner, std::function<void(const LogMessage&)> listener);
  void StopListening(const Object* owner);
  void SetEcho(LogEcho echo) { _echo = echo; }
  /// Writes every message from now on to `file` as well, line by line, so that a crash loses none. What an earlier
  /// run wrote there is kept as `PreviousFile(file)`. A file that cannot be written is reported on standard error.
  void KeepIn(const std::string& file);
  static std::string PreviousFile(const std::string& file);
  /// Exceptions logged so far.
  int ExceptionCount() const { return _exceptionCount; }
  void Write(const LogMessage& message);

 private:
  std::recursive_mutex _mutex;
  std::vector<std::pair<Lifetime, std::function<void(const LogMessage&)>>> _listeners;
  std::atomic<LogEcho> _echo = LogEcho::Everything;
  std::atomic<int> _exceptionCount = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{nullptr, std::fclose};
};

void WriteLog(LogType type, std::string text);
void LogException(const std::exception& exception, std::string_view context = {});

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... arguments) {
  WriteLog(LogType::Log, fmt::vformat(format, fmt::make_format_args(arguments...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
  WriteLog(LogType::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... arguments) {
  WriteLog(LogType::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// Runs `action`; an exception from it is logged and goes no further. Returns whether it completed.
template <class Action>
bool Guarded(std::string_view context, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& exception) {
    LogException(exception, context);
    return false;
  }
}

}  // namespace engine
