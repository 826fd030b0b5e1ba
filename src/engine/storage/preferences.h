#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The key-value preference store. Reads and writes touch only memory; `Flush` and the end of the run make the
/// changes permanent. Reading an absent key, or one that holds another type, gives the fallback.
class Preferences {
 public:
  /// Loads the store from its file. It never fails: a damaged file is set aside and the store starts empty, and where
  /// nothing can be written the values last for the run.
  static void Open(const std::filesystem::path& file);
  /// From `file`; without one, the values last for the run.
  static void StartService(const std::optional<std::filesystem::path>& file);

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes all changes in one transaction. Those that cannot be written are tried again by the next flush.
  static void Flush();

  /// The store was opened, but its file could not be opened for writing: a folder is in its place, or the disk is
  /// full or read-only. Nothing set in this run will outlast it.
  static bool IsKeptForTheRunOnly();
};

}  // namespace engine
