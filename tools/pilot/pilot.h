#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game_run.h"
#include "engine/core/date_time.h"
#include "engine/core/value.h"
#include "engine/input/key.h"
#include "engine/input/pointer.h"
#include "engine/render/picture.h"
#include "engine/runtime/window.h"
#include "engine/storage/temporary_folder.h"

namespace pilot {

struct Options {
  std::string home;  ///< Empty for a fresh temporary one.
  uint64_t seed = 1;
  glm::ivec2 size{1280, 720};
  std::string language = "en";
  std::string scene;   ///< Where to start; empty for the splash.
  std::string assets;  ///< A folder to look in before the game's own.
  bool echoLog = true;
  /// Called in each new run, before its first scene is loaded.
  std::function<void()> prepare;
  /// Shows the run in a real window, whose frames follow the clock as the game's own do. Throws
  /// `engine::NoDisplayError` without a display.
  bool window = false;
  /// Called after each frame, once it has been shown.
  std::function<void()> afterFrame;
};

/// Something asked of the game did not come about. The message says what was on the screen.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws if it cannot.
void WritePng(const engine::Picture& picture, const std::filesystem::path& file);

/// Plays the whole game without a window, in simulated time, through the same input as a player's.
///
/// A target is a visible caption, in any letter case, or the name of a node that answers the pointer.
class Pilot {
 public:
  static constexpr double kFrameTime = 1.0 / 60;
  static constexpr double kPatience = 120;  ///< Seconds after which a wait gives up.

  /// Launches the game and runs it until its first scene is there.
  explicit Pilot(Options options = {});

  /// Quits properly, and launches the game again on the same home folder.
  void Restart();
  void Quit() { _run->Quit(); }
  /// Pauses the application for a moment and resumes it.
  void Background();
  const std::filesystem::path& Home() const { return _home; }

  void Frames(int count);
  void Wait(double seconds);
  /// Runs frames until the condition holds, for at most `patience` seconds. False if it never did, or the game quit.
  bool Within(double patience, const std::function<bool()>& condition);
  /// `what` completes "gave up waiting for".
  void Until(std::string_view what, const std::function<bool()>& condition, double patience = kPatience);
  void UntilScene(std::string_view name);
  /// Any visible text that contains `text`, in any letter case.
  void UntilText(std::string_view text);
  /// Until no screen, window, popup or dialog is still coming or going, nor the cover of a scene change, however long
  /// their templates make that take.
  void UntilPanelsRest();
  /// Until the main camera has stopped gliding, panning and zooming, to the pixel.
  void UntilViewRests();

  /// These wait until the target can be hit, and scroll to it if need be.
  void Tap(std::string_view target) { Hold(kTapTime, target); }
  void Hold(double seconds, std::string_view target);

  // These take pixels from the bottom left corner of the screen.
  void TapAt(glm::vec2 point) { HoldAt(kTapTime, point); }
  void HoldAt(double seconds, glm::vec2 point);
  void Drag(glm::vec2 from, glm::vec2 to, double seconds = 0.4);
  void Wheel(glm::vec2 point, float steps);
  // A gesture in its parts, each of which takes a frame.
  void Press(glm::vec2 point);
  void MoveTo(glm::vec2 point);
  void Release();
  /// Whether gestures are made with a finger. At first they are made with the mouse.
  void UseTouch(bool touch) { _pointer = touch ? 0 : engine::kMouse; }
  /// Waits until the target can be hit and has come to rest, and says where.
  glm::vec2 Reach(std::string_view target);
  /// The same, but none if that takes longer than `patience` seconds.
  std::optional<glm::vec2> Await(std::string_view target, double patience);

  void Type(std::string_view text);
  void Key(engine::Key key);

  engine::Picture Shot();
  /// Writes a PNG.
  void Shot(const std::filesystem::path& file);
  /// "scene", "seconds", "timeScale", "coins", "texts", "targets" and "errors".
  engine::Value State() const;
  /// Exceptions caught since the pilot was made.
  int Errors() const;

 private:
  static constexpr double kTapTime = 0.05;

  void Launch();
  [[noreturn]] void Fail(std::string_view reason) const;
  [[noreturn]] void GiveUp(std::string_view what) const;

  Options _options;
  std::optional<engine::TemporaryFolder> _temporaryHome;
  std::filesystem::path _home;
  engine::DateTime _launchTime = engine::DateTime::From({2026, 6, 1, 12});
  int _earlierErrors = 0;
  engine::PointerId _pointer = engine::kMouse;
  glm::vec2 _position{0};
  std::optional<app::GameRun> _run;
  std::optional<engine::Window> _window;
};

}  // namespace pilot
