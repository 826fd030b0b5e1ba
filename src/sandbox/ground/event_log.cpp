/*
 * Appends each recorded call to a file as one line of JSON and then tells the subscribers. The
 * log's slot must be started before either is used.
 */
#include "sandbox/ground/event_log.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "sandbox/ground/files.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

struct EventLog {
  engine::Event<const engine::Value&> recorded;
  bool hasWarned = false;
};

bool Append(const fs::path& file, const std::string& line) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) {
    // A missing file lands here too. Success clears the error, so the first line can be written.
    fs::create_directories(file.parent_path(), error);
  } else if (size >= kMaxEventLogSize) {
    fs::rename(file, fs::path(file).replace_extension(".1.jsonl"), error);
  }
  // The flush makes a failed write show in the stream's state.
  return !error && (std::ofstream(file, std::ios::app) << line << std::endl).good();
}

}  // namespace

void Record(std::string_view service, std::string_view name, engine::Value::Members parameters) {
  const engine::Value line = engine::Value::Members{
      {"service", std::string(service)}, {"name", std::string(name)}, {"params", std::move(parameters)}};
  EventLog& log = engine::Slot<EventLog>();
  const auto file = SandboxFile("events.jsonl");
  // Only the first failure is logged; subscribers get the line regardless.
  if (file && !Append(*file, line.Dump()) && !std::exchange(log.hasWarned, true)) {
    engine::LogWarning("Cannot write {}", file->string());
  }
  log.recorded.Raise(line);
}

void StartEventLog() { engine::StartSlot<EventLog>(); }

engine::Event<const engine::Value&>& Recorded() { return engine::Slot<EventLog>().recorded; }

}  // namespace sandbox
