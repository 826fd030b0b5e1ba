#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace framework {

struct LogItem {
  engine::LogType Type;
  std::string Time;  ///< "HH:mm:ss ".
  std::string Message;
  std::string StackTrace;
};

/// Every message so far, with a count of each type. Any thread may use it.
class LogHistory {
 public:
  void Add(LogItem item) {
    const std::lock_guard lock(_mutex);
    ++_counts[size_t(item.Type)];
    _logs.push_back(std::move(item));
  }
  void Clear() {
    const std::lock_guard lock(_mutex);
    _logs.clear();
    _counts = {};
  }
  int Count(engine::LogType type) const {
    const std::lock_guard lock(_mutex);
    return _counts[size_t(type)];
  }
  /// Those after the first `skipped`, oldest first.
  std::vector<LogItem> Since(size_t skipped) const {
    const std::lock_guard lock(_mutex);
    return {_logs.begin() + ptrdiff_t(std::min(skipped, _logs.size())), _logs.end()};
  }

 private:
  mutable std::mutex _mutex;
  std::vector<LogItem> _logs;
  std::array<int, size_t(engine::LogType::Exception) + 1> _counts{};
};

}  // namespace framework
