/*
 * Sets up and tears down the table of a run's values, which one list finds by type index and
 * another owns in order of creation.
 */
#include "engine/core/slot.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace engine {

SlotTable::SlotTable() {
  if (_current) throw std::logic_error("Another run is still in progress");
  // Must precede the starts below, which go through the current table.
  _current = this;
  // Other threads reach these two, so they must exist from the start and never move.
  constexpr size_t kRoom = 1024;
  // Sized once, so no later insertion reallocates it under a reading thread.
  _byIndex.resize(kRoom);
  StartSlot<LogStream>();
  StartSlot<MainThreadQueue>();
}

SlotTable::~SlotTable() {
  while (!_byAge.empty()) {
    auto [index, value] = std::move(_byAge.back());
    _byAge.pop_back();
    value.reset();
    _byIndex[index] = nullptr;
  }
  _current = nullptr;
}

size_t SlotTable::NextIndex() {
  // Never reset, so a type keeps its index from run to run.
  static size_t count = 0;
  return count++;
}

SlotTable& SlotTable::Missing() { throw std::logic_error("No run is in progress"); }

void SlotTable::NotStarted(std::string_view name) {
  throw std::logic_error(fmt::format("{} is read before its service has started", name));
}

void SlotTable::AlreadyStarted(std::string_view name) {
  throw std::logic_error(fmt::format("{} has started already", name));
}

void* SlotTable::Insert(size_t index, Value value) {
  // Throws beyond the fixed room, before the table takes ownership.
  _byIndex.at(index) = value.get();
  return _byAge.emplace_back(index, std::move(value)).second.get();
}

}  // namespace engine
