#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content that is missing or malformed. The message names the file and the place in it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The files of the content folders, by resource path: "Vehicles/Bike", without an extension.
class Resources {
 public:
  using Extensions = std::initializer_list<std::string_view>;

  /// What is installed beside the program: "assets" and "fonts" are below it.
  static std::string SharePath(std::string_view below);
  /// Looks in `folder` before the game's own assets and the folders added earlier.
  static void AddRoot(std::string folder);
  /// With `extra` before the game's own assets, unless it is empty.
  static void StartService(const std::string& extra);

  /// The file with the first of these extensions (".svg") that exists. A path that would lead out of the content
  /// folders names no file.
  static std::optional<std::string> Find(std::string_view path, Extensions extensions);
  /// The same, but a missing file is an `AssetError`.
  static std::string Require(std::string_view path, Extensions extensions);
  /// The resource paths of the files directly in `folder`, sorted. A missing folder is empty.
  static std::vector<std::string> List(std::string_view folder, Extensions extensions);
  /// The contents of a file that `Find` gave.
  static std::string Read(const std::string& file);

  /// The last piece of a resource path.
  static std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
};

}  // namespace engine
