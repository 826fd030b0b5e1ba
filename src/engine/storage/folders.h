#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Where the running application keeps what it writes.
class Folders {
 public:
  /// "$XDG_DATA_HOME/<name>", or "~/.local/share/<name>" where that variable is not set.
  static std::filesystem::path DefaultHome(std::string_view name);

  /// Lays the folders out below `home`. If they cannot be made, that is logged and each later write fails by itself.
  static void Open(const std::filesystem::path& home, std::string_view applicationId);
  /// Opens them below `home`, unless that is empty: then nothing is stored.
  static void StartService(const std::filesystem::path& home, std::string_view applicationId);

  /// False in a run that stores nothing, where asking for a folder throws.
  static bool IsOpen();

  /// The root of everything that is written.
  static const std::filesystem::path& Home();

  /// The persistent data folder, "apps/data/<application id>/files" below the home folder, as on a phone.
  static const std::filesystem::path& Data();
};

}  // namespace engine
