#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

/// Another process runs on the home folder. Two would each write what they hold, and the last would win.
class HomeInUseError : public std::runtime_error {
 public:
  explicit HomeInUseError(const std::filesystem::path& home);
};

/// Where the running application keeps what it writes.
class Folders {
 public:
  /// "$XDG_DATA_HOME/<name>", or "~/.local/share/<name>" where that variable is not set. Where HOME is not set
  /// either, or not absolute, "~" is the home folder that the system lists for the user. Empty if there is none.
  static std::filesystem::path DefaultHome(std::string_view name);

  /// Lays the folders out below `home`, and holds it until the run ends. Throws HomeInUseError, having changed
  /// nothing, while another process holds it. If the folders cannot be made, that is logged and each later write
  /// fails by itself.
  static void Open(const std::filesystem::path& home, std::string_view applicationId);
  /// Opens them below `home`, unless that is empty: then nothing is stored.
  static void StartService(const std::filesystem::path& home, std::string_view applicationId);

  /// False in a run that stores nothing, where asking for a folder throws.
  static bool IsOpen();

  /// Whether this run made the data folder: nothing can have been stored yet.
  static bool IsFirstLaunch();

  /// The root of everything that is written.
  static const std::filesystem::path& Home();

  /// The persistent data folder, "apps/data/<application id>/files" below the home folder, as on a phone.
  static const std::filesystem::path& Data();
};

}  // namespace engine
