#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/ground/event_log.h"

namespace test {

/// Keeps what the running run hands to the sandbox's services from now on.
class SentEvents : public engine::Object {
 public:
  SentEvents() {
    sandbox::Recorded().Subscribe(this, [this](const engine::Value& line) { _lines.push_back(line); });
  }

  std::vector<std::string> Names(std::string_view service = "analytics") const {
    std::vector<std::string> names;
    for (const engine::Value& line : _lines) {
      if (line.Get("service").AsString() == service) names.push_back(line.Get("name").AsString());
    }
    return names;
  }
  /// Those of the last event of that name, as JSON; empty if there was none.
  std::string Parameters(std::string_view name) const {
    std::string last;
    for (const engine::Value& line : _lines) {
      if (line.Get("name").AsString() == name) last = line.Get("params").Dump();
    }
    return last;
  }
  void Clear() { _lines.clear(); }

 private:
  std::vector<engine::Value> _lines;
};

}  // namespace test
