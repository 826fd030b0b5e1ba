#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SoundReader;

/// A sound clip: a handle that is cheap to copy. The default one is no sound, and over as soon as it begins.
class Sound {
 public:
  Sound() = default;

  /// By resource path, "Sounds/Click". Reads only the file's header; the rest is decoded if a device comes to play it.
  /// A missing or unreadable file is an `AssetError`.
  static Sound Load(std::string_view path);

  explicit operator bool() const { return _clip != nullptr; }
  bool operator==(const Sound&) const = default;

  std::string Path() const;
  /// At pitch 1.
  double Seconds() const;
  /// Long sounds are decoded while they play instead of being kept in memory.
  bool IsStreamed() const;
  SoundReader Open() const;

 private:
  struct Clip;
  std::shared_ptr<const Clip> _clip;
};

}  // namespace engine
