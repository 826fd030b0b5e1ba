/*
 * Runs the game frame by frame and feeds it input as a player's device would. Waits and gestures
 * both come down to Frames, which stops as soon as the game asks to quit. Waits poll a condition
 * between frames through Within; those that must succeed end in Fail, which throws with a dump of
 * what is on screen. Restart tears the run down and calls Launch again, carrying over the home
 * folder, the clock and the error count.
 */
#include "pilot/pilot.h"

#include "data/registry/app.h"
#include "engine/animation/tween.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/overlay.h"
#include "engine/ui/rect_transform.h"
#include "framework/loading/loading.h"
#include "framework/panels/ui_anim.h"
#include "pilot/targets.h"
#include "pilot/texts.h"

namespace pilot {
namespace {

constexpr double kBackgroundTime = 1;   ///< Seconds.
constexpr int kMaxRestlessFrames = 90;  ///< What moves for longer than this is tapped on the move.
constexpr float kRestDistance = 0.25f;  ///< Pixels per frame.

engine::InputState& Input() { return engine::Slot<engine::InputState>(); }

// Rounded, so that a quotient just below a whole number does not lose a frame: 0.05 seconds make 3
// frames, 0.5 make 30.
int FramesIn(double seconds) { return engine::RoundToInt(seconds / Pilot::kFrameTime); }

double ToThousandths(double value) { return std::round(value * 1000) / 1000; }

engine::Value ToValue(const std::vector<std::string>& texts) {
  return engine::Value::Array(texts.begin(), texts.end());
}

/// A hide that cuts a show short finishes the show first, so the panel says `IsShow` while it slides or fades away:
/// what still moves it counts too.
bool IsComingOrGoing(framework::UIAnim& panel) {
  if (panel.IsAnimation()) return true;
  engine::Node& node = panel.GetNode();
  const engine::CanvasGroup* opacity = node.GetComponent<engine::CanvasGroup>();
  // Tweens are looked up by what they move: the rect transform for a slide, the canvas group for a
  // fade. A panel without a canvas group can only be sliding.
  return engine::Tweens::IsRunning(&engine::RectTransform::Of(node)) || (opacity && engine::Tweens::IsRunning(opacity));
}

}  // namespace

Pilot::Pilot(Options options) : _options(std::move(options)) {
  // The pilot owns the temporary folder, so it outlasts each run and a restart finds the same
  // files. It is declared before the run and the window, and so is destroyed after them.
  _home = _options.home.empty() ? _temporaryHome.emplace().Path() : std::filesystem::path(_options.home);
  Launch();
}

void Pilot::Launch() {
  _run.emplace(engine::RunOptions{.home = _home,
                                  .assets = _options.assets,
                                  .language = _options.language,
                                  .screenSize = _options.size,
                                  .seed = _options.seed,
                                  .simulatedStart = _launchTime,
                                  .echo = _options.echoLog ? engine::LogEcho::Everything : engine::LogEcho::Nothing});
  if (_options.window) _window.emplace(*_run, engine::WindowSettings{.title = "Pilot", .size = _options.size});
  // The hook needs the new run to exist and the first scene not to be loaded yet, so it belongs
  // exactly here. It is called again after each restart.
  if (_options.prepare) _options.prepare();
  const std::string scene = _options.scene.empty() ? engine::Scenes::NameAt(0) : _options.scene;
  _run->Launch(scene);
  Frames(1);
  if (engine::Scenes::ActiveName() != scene) Fail(fmt::format("the scene \"{}\" did not load", scene));
}

// The clock and the errors are read while the old run still exists. A game that quits at 12:05:00
// starts again at 12:05:01, so its time never goes back.
void Pilot::Restart() {
  Quit();
  _launchTime = engine::DateTime::Now().AddSeconds(kBackgroundTime);
  // Assigned, not added, since Errors() includes the earlier ones: 2 from before and 1 from this
  // run give 3.
  _earlierErrors = Errors();
  // The window was made on the run, so it goes first.
  _window.reset();
  _run.reset();
  Launch();
}

void Pilot::Background() {
  _run->SetPaused(true);
  _run->SetPaused(false);
  // The absence is one frame a second long, not sixty short ones. It bypasses Frames, so neither
  // the window nor the afterFrame hook takes part.
  _run->Frame(kBackgroundTime);
}

// A count of zero or less runs nothing, which HoldAt relies on.
void Pilot::Frames(int count) {
  for (int frame = 0; frame < count && !engine::Application::IsQuitRequested(); ++frame) {
    _window ? _window->RunFrame() : _run->Frame(kFrameTime);
    if (_options.afterFrame) _options.afterFrame();
  }
}

void Pilot::Wait(double seconds) { Frames(FramesIn(seconds)); }

// The condition is checked before any frame, so a patience of 0 is a single look at the present
// state. With 5 seconds it is checked up to 301 times, around 300 frames. It is also asked before
// the quit, so a condition met in the very frame that quits the game still counts.
bool Pilot::Within(double patience, const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (engine::Application::IsQuitRequested() || frame >= FramesIn(patience)) return false;
    Frames(1);
  }
  return true;
}

void Pilot::Until(std::string_view what, const std::function<bool()>& condition, double patience) {
  if (!Within(patience, condition)) GiveUp(what);
}

void Pilot::GiveUp(std::string_view what) const {
  Fail(fmt::format("{} waiting for {}", engine::Application::IsQuitRequested() ? "the game quit while" : "gave up",
                   what));
}

void Pilot::UntilScene(std::string_view name) {
  Until(fmt::format("the scene \"{}\"", name), [name] { return engine::Scenes::ActiveName() == name; });
}

void Pilot::UntilText(std::string_view text) {
  Until(fmt::format("the text \"{}\"", text), [text] { return IsTextVisible(text); });
}

void Pilot::UntilPanelsRest() {
  Until("the panels to come to rest", [] {
    return !framework::Loading::IsVisible() &&
           std::ranges::none_of(engine::Scenes::FindComponents<framework::UIAnim>(),
                                [](framework::UIAnim* panel) { return IsComingOrGoing(*panel); });
  });
}

void Pilot::UntilViewRests() {
  std::optional<glm::vec3> last;  // The camera's position, and the height that it sees.
  Until("the view to come to rest", [&last] {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera there is nothing to wait for.
    if (!camera) return true;
    const glm::vec3 view(camera->GetNode().Position2(), 2 * camera->OrthographicSize());
    const std::optional<glm::vec3> before = std::exchange(last, view);
    // A camera of size 5 sees 10 units, which on a screen 720 pixels high makes 72 pixels per
    // unit. A move of 0.003 units is then 0.22 pixels and counts as rest, while 0.004 is 0.29 and
    // does not. A zoom counts through the height in the third component.
    const float pixelsPerUnit = float(engine::Screen::Height()) / view.z;
    // Asked as well, because an eased tween can move less than the limit in a frame and still be
    // under way.
    const bool isTweened = engine::Tweens::IsRunning(&camera->GetNode());
    return before && !isTweened && glm::distance(view, *before) * pixelsPerUnit < kRestDistance;
  });
}

// The target must be seen in two looks running, so at least one frame passes. If it disappears in
// between, the comparison starts afresh, but the count of restless frames goes on. On the 91st of
// those, after about a second and a half of movement, the target is taken where it is.
std::optional<glm::vec2> Pilot::Await(std::string_view target, double patience) {
  std::optional<glm::vec2> point;
  int restlessFrames = 0;
  const bool isThere = Within(patience, [&] {
    const std::optional<glm::vec2> before = std::exchange(point, Locate(target));
    if (!point || !before) return false;
    return glm::distance(*point, *before) < kRestDistance || ++restlessFrames > kMaxRestlessFrames;
  });
  // On a timeout `point` may still hold a place where the target was seen moving, which must not
  // pass for a find.
  return isThere ? point : std::nullopt;
}

glm::vec2 Pilot::Reach(std::string_view target) {
  if (const std::optional<glm::vec2> point = Await(target, kPatience)) return *point;
  GiveUp(fmt::format("the target \"{}\"", target));
}

void Pilot::Hold(double seconds, std::string_view target) { HoldAt(seconds, Reach(target)); }

void Pilot::HoldAt(double seconds, glm::vec2 point) {
  Press(point);
  // Press has already run one frame. A tap of 0.05 seconds is thus the press and 2 more frames,
  // with the release in a fourth.
  Frames(FramesIn(seconds) - 1);
  Release();
}

void Pilot::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
  Press(from);
  // At least one step, so that even a drag of no duration arrives at `to`. The default 0.4 seconds
  // make 24 steps, the last of them exactly at the end.
  const int steps = std::max(FramesIn(seconds), 1);
  for (int step = 1; step <= steps; ++step) MoveTo(engine::Lerp(from, to, float(step) / float(steps)));
  Release();
}

void Pilot::Wheel(glm::vec2 point, float steps) {
  // Scrolling uses the mouse even while gestures are made with a finger, and leaves the gesture's
  // own position alone.
  Input().Move(engine::kMouse, point);
  Input().Scroll(steps);
  Frames(1);
}

void Pilot::Press(glm::vec2 point) {
  // The position is kept so that Release can lift the pointer where it last was.
  Input().Press(_pointer, _position = point);
  Frames(1);
}

void Pilot::MoveTo(glm::vec2 point) {
  Input().Move(_pointer, _position = point);
  Frames(1);
}

void Pilot::Release() {
  Input().Release(_pointer, _position);
  Frames(1);
}

void Pilot::Type(std::string_view text) {
  Input().Type(std::string(text));
  Frames(1);
}

void Pilot::Key(engine::Key key) {
  // Down and up are both given before the next frame, so this is a stroke and not a hold.
  Input().SetKey(key, true);
  Input().SetKey(key, false);
  Frames(2);
}

engine::Picture Pilot::Shot() {
  engine::Slot<engine::Overlay>().Refresh();  // The scene may have changed since the frame was laid out.
  return engine::Drawing::CaptureScreen();
}

void Pilot::Shot(const std::filesystem::path& file) { WritePng(Shot(), file); }

engine::Value Pilot::State() const {
  return engine::Value::Members{{"scene", engine::Scenes::ActiveName()},
                                {"seconds", ToThousandths(engine::Time::RealTime())},
                                {"timeScale", ToThousandths(engine::Time::Scale())},
                                {"coins", data::App::UserData().Coins.Value()},
                                {"texts", ToValue(VisibleTexts())},
                                {"targets", ToValue(TargetNames())},
                                {"errors", Errors()}};
}

int Pilot::Errors() const { return _earlierErrors + engine::Slot<engine::LogStream>().ExceptionCount(); }

void Pilot::Fail(std::string_view reason) const {
  throw Failure(fmt::format("{}; on screen: {}", reason, State().Dump()));
}

void WritePng(const engine::Picture& picture, const std::filesystem::path& file) {
  engine::ReplaceFile(std::filesystem::absolute(file), picture.EncodePng());
}

}  // namespace pilot
