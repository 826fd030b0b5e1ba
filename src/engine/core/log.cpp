/*
 * Sends each message to the log file, to stderr if its type is echoed, and to the listeners, in
 * that order and under one mutex. WriteLog and LogException go through the run's LogStream while
 * the slot table exists and straight to stderr otherwise, so they also work outside its lifetime.
 * KeepIn sets the last run's file aside before it opens a new one.
 */
#include "engine/core/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/slot.h"

namespace engine {
namespace {

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Log:
      return "";
    case LogType::Warning:
      return "warning: ";
    case LogType::Exception:
      return "exception: ";
    default:
      return "error: ";
  }
}

void Print(std::FILE* file, const LogMessage& message) {
  const std::string place = message.stackTrace.empty() ? "" : " (in " + message.stackTrace + ")";
  std::fprintf(file, "%s%s%s\n", Prefix(message.type), message.text.c_str(), place.c_str());
}

void Echo(const LogMessage& message) { Print(stderr, message); }

bool IsEchoed(LogEcho echo, LogType type) {
  return echo == LogEcho::Everything || (echo == LogEcho::Problems && type != LogType::Log);
}

void Write(const LogMessage& message) { SlotTable::Exists() ? Slot<LogStream>().Write(message) : Echo(message); }

}  // namespace

void LogStream::Listen(const Object* owner, std::function<void(const LogMessage&)> listener) {
  const std::lock_guard lock(_mutex);
  // Listeners whose owner has died are dropped when a new one comes, so they do not pile up.
  std::erase_if(_listeners, [](const auto& entry) { return !entry.first.IsAlive(); });
  _listeners.emplace_back(owner, std::move(listener));
}

void LogStream::StopListening(const Object* owner) {
  const std::lock_guard lock(_mutex);
  std::erase_if(_listeners, [&](const auto& entry) { return entry.first == owner; });
}

std::string LogStream::PreviousFile(const std::string& file) {
  const std::filesystem::path path = file;
  // "logs/game.log" gives "logs/game.previous.log".
  return (path.parent_path() / (path.stem().string() + ".previous" + path.extension().string())).string();
}

void LogStream::KeepIn(const std::string& file) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  // This has to come before the fopen, whose "w" would empty the old log. On a first run there is
  // nothing to move, and the error is ignored.
  std::filesystem::rename(file, PreviousFile(file), ignored);
  const std::lock_guard lock(_mutex);
  _file.reset(std::fopen(file.c_str(), "w"));
  if (!_file) std::fprintf(stderr, "warning: The log cannot be kept in %s: %s\n", file.c_str(), std::strerror(errno));
}

void LogStream::Write(const LogMessage& message) {
  const std::lock_guard lock(_mutex);
  if (message.type == LogType::Exception) ++_exceptionCount;
  if (_file) {
    Print(_file.get(), message);
    // Flushed after each message, so a crash does not take the last lines with it.
    std::fflush(_file.get());
  }
  if (IsEchoed(_echo, message.type)) Echo(message);
  for (const auto& [owner, listener] : _listeners) {
    if (owner.IsAlive()) listener(message);
  }
}

void WriteLog(LogType type, std::string text) { Write({type, std::move(text)}); }

void LogException(const std::exception& exception, std::string_view context) {
  // The context fills the stack trace's field, so Print puts it after the text as "(in ...)".
  Write({LogType::Exception, exception.what(), std::string(context)});
}

}  // namespace engine
