#include "engine/core/log.h"

#include <cstdio>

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

void Echo(const LogMessage& message) {
  const std::string place = message.stackTrace.empty() ? "" : " (in " + message.stackTrace + ")";
  std::fprintf(stderr, "%s%s%s\n", Prefix(message.type), message.text.c_str(), place.c_str());
}

void Write(const LogMessage& message) { SlotTable::Exists() ? Slot<LogStream>().Write(message) : Echo(message); }

}  // namespace

void LogStream::Listen(const Object* owner, std::function<void(const LogMessage&)> listener) {
  const std::lock_guard lock(_mutex);
  std::erase_if(_listeners, [](const auto& entry) { return !entry.first.IsAlive(); });
  _listeners.emplace_back(owner, std::move(listener));
}

void LogStream::StopListening(const Object* owner) {
  const std::lock_guard lock(_mutex);
  std::erase_if(_listeners, [&](const auto& entry) { return entry.first == owner; });
}

void LogStream::Write(const LogMessage& message) {
  const std::lock_guard lock(_mutex);
  if (message.type == LogType::Exception) ++_exceptionCount;
  if (_echo) Echo(message);
  for (const auto& [owner, listener] : _listeners) {
    if (owner.IsAlive()) listener(message);
  }
}

void WriteLog(LogType type, std::string text) { Write({type, std::move(text)}); }

void LogException(const std::exception& exception, std::string_view context) {
  Write({LogType::Exception, exception.what(), std::string(context)});
}

}  // namespace engine
