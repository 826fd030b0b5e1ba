/*
 * Gathers log messages and shows them as lines in a window that a button or a key opens. HandleLog
 * may run on any thread and touches only the clock and the locked history; Update reads that
 * history and builds the nodes. The list keeps a count of how far into the history it has got, so
 * each frame adds just what is new, and a clear or a new font size starts it over.
 */
#include "framework/debug/console.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace framework {

using engine::LogType;

namespace {

constexpr float kReferenceHeight = 720;
constexpr float kShadeTransparency = 0.6f;  ///< The share of the light that one shade lets through.

// As multiples of the font size.
constexpr float kCountsButtonHeight = 1.5f;
constexpr float kButtonHeight = 1.75f;
constexpr float kButtonFontSize = 1.25f;
constexpr float kStackTraceFontSize = 0.9f;

engine::Color ColorOf(LogType type) {
  switch (type) {
    case LogType::Assert:
      return {1, 0, 1};
    case LogType::Warning:
      return {1, 0.92156863f, 0.015686275f};
    case LogType::Log:
      return engine::kWhite;
    default:
      return {1, 0, 0};
  }
}

std::string Sized(float size, std::string_view text) { return fmt::format("<size={:g}>{}</size>", size, text); }

void SetCaption(engine::Button& button, std::string caption, float height) {
  button.GetNode().GetComponentInChildren<engine::Label>()->SetText(std::move(caption));
  button.GetRect().SetHeight(height);
}

}  // namespace

void Console::Describe(engine::Fields& fields) {
  fields.Add("keepAcrossScenes", _keepAcrossScenes);
  fields.Add("activate", _activate);
  fields.Add("clear", _clear);
  fields.Add("fontHeight", _fontHeight);
  fields.Add("pixelPerfect", _pixelPerfect);
  fields.Add("darkness", _darkness);
  fields.Add("showTime", _showTime);
  fields.Add("showStackTrace", _showStackTrace);
  fields.Add("showErrors", _showErrors);
  fields.Add("showAsserts", _showAsserts);
  fields.Add("showWarnings", _showWarnings);
  fields.Add("showLogs", _showLogs);
  fields.Add("countsButton", _countsButton);
  fields.Add("hideButton", _hideButton);
  fields.Add("clearButton", _clearButton);
  fields.Add("window", _window);
  fields.Add("list", _list);
}

void Console::Awake() {
  // Set before listening begins, because HandleLog reads it and a message may come at once from
  // another thread.
  _clock = &engine::Slot<engine::WallClock>();
  if (!engine::ClaimSingleton(*this)) return;
  if (_keepAcrossScenes) engine::Scenes::KeepAcrossLoads(GetNode());
  // With the default of 4 shades, 0.6 to the fourth lets about 0.13 through, so the alpha is about
  // 0.87; 0 shades leave the window clear.
  _window->SetAlpha(1 - std::pow(kShadeTransparency, float(_darkness)));
  _countsButton->onClick.Subscribe(this, [this] { _shown = true; });
  _hideButton->onClick.Subscribe(this, [this] { _shown = false; });
  _clearButton->onClick.Subscribe(this, &Console::Clear);
  engine::Slot<engine::LogStream>().Listen(
      this, [this](const engine::LogMessage& message) { HandleLog(message.text, message.stackTrace, message.type); });
}

void Console::OnDestroy() { engine::Slot<engine::LogStream>().StopListening(this); }

void Console::HandleLog(std::string message, std::string stackTrace, LogType type) {
  const engine::DateTime::Calendar now = _clock->Read(engine::DateTime::Kind::Local).ToCalendar();
  // For a trace that is empty or all line breaks the search gives npos, which wraps to 0 when 1 is
  // added, so everything goes.
  stackTrace.erase(stackTrace.find_last_not_of('\n') + 1);
  _history.Add({type, fmt::format("{:02}:{:02}:{:02} ", now.hour, now.minute, now.second), std::move(message),
                std::move(stackTrace)});
}

void Console::Update() {
  if (engine::Input::KeyWentDown(_activate)) _shown = !_shown;
  if (_shown && engine::Input::KeyWentDown(_clear)) Clear();
  _countsButton->GetNode().SetActive(!_shown);
  _window->GetNode().SetActive(_shown);
  ShowButtons();
  if (_shown) ListNewItems();
}

void Console::Clear() {
  // Both have to go together: a list count left at 50 would make Since skip the next 50 messages.
  _history.Clear();
  EmptyList();
}

int Console::FontSize() const {
  if (_pixelPerfect) return _fontHeight;
  // A height of 12 becomes 18 on a screen 1080 pixels high.
  return engine::RoundToInt(float(engine::Screen::Height()) / kReferenceHeight * float(_fontHeight));
}

bool Console::Shows(LogType type) const {
  if (type == LogType::Assert) return _showAsserts;
  if (type == LogType::Warning) return _showWarnings;
  // Errors and exceptions share one switch, as they share one count in CountsText.
  return type == LogType::Log ? _showLogs : _showErrors;
}

std::string Console::CountsText() const {
  const int errors = _history.Count(LogType::Error) + _history.Count(LogType::Exception);
  std::string text;
  if (_showErrors) text += fmt::format("<color=red>E:{}</color>", errors);
  if (_showAsserts) text += fmt::format(" <color=magenta>A:{}</color>", _history.Count(LogType::Assert));
  if (_showWarnings) text += fmt::format(" <color=yellow>W:{}</color>", _history.Count(LogType::Warning));
  if (_showLogs) text += fmt::format(" <color=white>L:{}</color>", _history.Count(LogType::Log));
  return text;
}

std::string Console::ItemText(const LogItem& item) const {
  const auto size = float(FontSize());
  std::string text = _showTime ? fmt::format("<b>{} </b>{}", item.Time, item.Message) : item.Message;
  if (_showStackTrace && !item.StackTrace.empty())
    text.append("\n").append(Sized(kStackTraceFontSize * size, item.StackTrace));
  return Sized(size, text);
}

void Console::ShowButtons() const {
  const auto size = float(FontSize());
  SetCaption(*_countsButton, Sized(size, CountsText()), kCountsButtonHeight * size);
  SetCaption(*_hideButton, Sized(kButtonFontSize * size, "Hide"), kButtonHeight * size);
  SetCaption(*_clearButton, Sized(kButtonFontSize * size, "Clear"), kButtonHeight * size);
}

void Console::ListNewItems() {
  // Text sizes are written into the lines, so a new size means building them all again.
  if (std::exchange(_listedFontSize, FontSize()) != FontSize()) EmptyList();
  // Works on a copy, so the lock is not held while nodes are made.
  for (const LogItem& item : _history.Since(_listedCount)) {
    // Counts hidden types too, since this is a place in the history and not a number of lines.
    ++_listedCount;
    if (!Shows(item.Type)) continue;
    engine::Node& line = engine::Node::Create("line", _list);
    // Items come oldest first, so putting each on top leaves the newest there.
    line.SetSiblingIndex(0);
    auto& label = line.AddComponent<engine::Label>();
    label.SetStyle({.size = float(FontSize()), .horizontal = engine::HorizontalAlign::Left});
    label.SetColor(ColorOf(item.Type));
    label.SetText(ItemText(item));
  }
}

void Console::EmptyList() {
  for (engine::Node* line : _list->Children()) {
    // Takes the line out of sight and layout at once, whenever Destroy removes it.
    line->SetActive(false);
    line->Destroy();
  }
  _listedCount = 0;
}

}  // namespace framework
