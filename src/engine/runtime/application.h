#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {

struct RunOptions;

/// The running application as a whole.
class Application {
 public:
  static const std::string& Identifier();
  /// The device's language, as two letters.
  static const std::string& SystemLanguage();
  static void SetIdentity(std::string identifier, std::string systemLanguage);
  static void StartService(const RunOptions& options);

  /// Shows the page in the system's browser, if the run has a window.
  static void OpenUrl(const std::string& url) { UrlOpened().Raise(url); }
  static Event<const std::string&>& UrlOpened();

  /// Asks whoever runs the frames to stop after this one.
  static void Quit();
  static bool IsQuitRequested();
};

}  // namespace engine
