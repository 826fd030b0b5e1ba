#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace pilot {

/// Counts how often a run came to the end of each journey that a player cares for: a ride, a replay watched, a file
/// saved, deleted or restored. It learns that from the ride, the scene and the files, so it must look at least once
/// between one end and the next.
class Journeys {
 public:
  Journeys();

  /// `relaunched`: whether the game was launched again since the last look.
  void Look(bool relaunched);
  int Count(std::string_view journey) const;
  /// Each journey with its count, those never reached too.
  engine::Value Counts() const;

 private:
  using Files = std::map<std::filesystem::path, std::filesystem::file_time_type>;
  static Files KeptFiles();
  void CompareFiles();

  std::map<std::string, int, std::less<>> _counts;
  std::string _scene;
  bool _settled = false;
  Files _files;
};

}  // namespace pilot
