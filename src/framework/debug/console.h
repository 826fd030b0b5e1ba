#pragma once

#include "engine/core/date_time.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "framework/debug/log_history.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace framework {

/// The log on the device's own screen: a button with the counts, which opens the list of all messages, newest first.
/// It is the template "Console", whose canvas counts in pixels.
class Console : public engine::Component {
 public:
  /// From any thread.
  void HandleLog(std::string message, std::string stackTrace, engine::LogType type);

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Clear();
  int FontSize() const;
  bool Shows(engine::LogType type) const;
  std::string CountsText() const;
  std::string ItemText(const LogItem& item) const;
  void ShowButtons() const;
  void ListNewItems();
  void EmptyList();

  bool _keepAcrossScenes = true;
  engine::Key _activate = engine::Key::Menu;
  engine::Key _clear = engine::Key::Escape;
  int _fontHeight = 12;  ///< On a screen that is 720 pixels high or, if `_pixelPerfect`, on any.
  bool _pixelPerfect = false;
  int _darkness = 4;  ///< How many shades lie on top of each other behind the list.
  bool _showTime = false;
  bool _showStackTrace = true;
  bool _showErrors = true;
  bool _showAsserts = true;
  bool _showWarnings = true;
  bool _showLogs = true;

  engine::Ref<engine::Button> _countsButton;
  engine::Ref<engine::Button> _hideButton;
  engine::Ref<engine::Button> _clearButton;
  engine::Ref<engine::Image> _window;
  engine::Ref<engine::Node> _list;

  LogHistory _history;
  const engine::WallClock* _clock = nullptr;  ///< Kept at hand, because other threads must not look up slots.
  bool _shown = false;
  size_t _listedCount = 0;  ///< How much of the history the list has caught up with,
  int _listedFontSize = 0;  ///< and at which size.
};

}  // namespace framework
