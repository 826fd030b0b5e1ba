#pragma once

#include <string>

namespace engine {

/// The running application as a whole.
class Application {
 public:
  static const std::string& Identifier();
  /// The device's language, as two letters.
  static const std::string& SystemLanguage();
  static void SetIdentity(std::string identifier, std::string systemLanguage);

  /// Asks whoever runs the frames to stop after this one.
  static void Quit();
  static bool IsQuitRequested();
};

}  // namespace engine
