#include "pilot/monkey.h"

#include <limits>
#include <span>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "gameplay/ride/game.h"
#include "pilot/journeys.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"

namespace pilot {
namespace {

/// The first is blank, which is no name.
constexpr std::string_view kTexts[] = {
    " ", "a", "Ride 1", "Заезд", "../..", "<b>{0}%s", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr std::span<const std::string_view> kNames = std::span(kTexts).subspan(1);

/// What a player who wants the menu would try.
constexpr std::string_view kWaysOut[] = {
    "adCloseButton",   "backButton",    "cancelButton",    "closeButton", "closeFeedbackButton",
    "closeShopButton", "declineButton", "exitButton",      "hideButton",  "levelEditorOptionsButton",
    "menuButton",      "notNowButton",  "okButton",        "pauseButton", "scaleCoinNoThanksButton",
    "showHideButton",  "playButton",    "accelerateButton"};
constexpr int kAttemptsToLeave = 300;
constexpr double kSecondsPerAttempt = 1;
constexpr int kLongestSitting = 40;  ///< Seconds.

constexpr char kStepSeparator = '>';
constexpr char kOpener = '?';
constexpr double kStepPatience = 5;    ///< Seconds that a step waits for its target.
constexpr double kBetweenSteps = 0.5;  ///< Seconds, for what a tap closed to be gone.
constexpr float kStraying = 0.2f;      ///< The chance of dropping an errand on the way.

bool IsRiding() {
  const gameplay::Game* game = gameplay::Game::Instanse();
  return game && game->Phase() != gameplay::RidePhase::Ready && !Locate("replayButton");
}

bool IsAtMainScreen() { return engine::Scenes::ActiveName() == "1_Menu" && Locate("optionsButton"); }

class Monkey {
 public:
  Monkey(Pilot& pilot, uint64_t seed) : _pilot(pilot), _random(seed) {}

  void Act() {
    struct Habit {
      int weight;  ///< Of a thousand.
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {{438, &Monkey::Tap},     {120, &Monkey::Hold},      {140, &Monkey::Drag},
                                        {40, &Monkey::Wheel},    {50, &Monkey::PressKey},   {30, &Monkey::Type},
                                        {80, &Monkey::Answer},   {30, &Monkey::Watch},      {30, &Monkey::SitOut},
                                        {10, &Monkey::Look},     {10, &Monkey::Background}, {7, &Monkey::GoHome},
                                        {15, &Monkey::RunErrand}};
    _pilot.UseTouch(_random.Value() < 0.5f);
    int roll = _random.Integer(0, 1000);
    for (const Habit& habit : kHabits) {
      roll -= habit.weight;
      if (roll >= 0) continue;
      (this->*habit.act)();
      break;
    }
    _pilot.Wait(_random.Range(0, 0.4f));
    Notice();
  }

  /// Launches the game again if it has quit.
  void Relaunch() {
    if (!engine::Application::IsQuitRequested()) return;
    _pilot.Restart();
    _relaunched = true;
  }
  const Journeys& Reached() const { return _journeys; }
  /// Tells the journeys what there is to see now.
  void Notice() { _journeys.Look(std::exchange(_relaunched, false)); }

  /// Heads for the main screen: taps one of the ways out that are on offer, or else beside whatever is open.
  void Leave(int attempts) {
    for (; attempts > 0 && !IsAtMainScreen(); --attempts) {
      std::vector<glm::vec2> points;
      for (const std::string_view name : kWaysOut) {
        if (const auto point = Locate(name)) points.push_back(*point);
      }
      _pilot.TapAt(points.empty() ? Anywhere() : _random.Pick(points));
      _pilot.Wait(kSecondsPerAttempt);
      Notice();
    }
  }

  /// Takes the first `stepCount` steps, or fewer if one cannot be taken.
  void GoAbout(const Errand& errand, size_t stepCount) {
    engine::Log("The monkey sets out for {}: {}", errand.journey, errand.steps);
    const std::vector<std::string_view> steps = engine::Split(errand.steps, kStepSeparator);
    for (size_t index = 0; index < std::min(stepCount, steps.size()); ++index) {
      std::string_view step = engine::Trim(steps[index]);
      if (step.ends_with(kOpener)) {
        step.remove_suffix(1);
        if (index + 1 < steps.size() && Locate(engine::Trim(steps[index + 1]))) continue;
      }
      const bool taken = Take(step);
      Notice();
      if (!taken) return engine::Log("The monkey could not {}", step);
    }
    // A dialog does what it was asked once it has gone.
    _pilot.Wait(kStepPatience);
    Notice();
  }

 private:
  void Tap() { _pilot.TapAt(Aim()); }
  void Hold() {
    const glm::vec2 point = Aim();
    _pilot.HoldAt(_random.Range(0.1f, 1.5f), point);
  }
  void Drag() {
    const glm::vec2 from = Aim();
    const glm::vec2 to = Anywhere();
    _pilot.Drag(from, to, _random.Range(0.05f, 0.6f));
  }
  void Wheel() {
    const glm::vec2 point = Anywhere();
    _pilot.Wheel(point, float(_random.Integer(-3, 4)));
  }
  void PressKey() {
    _pilot.Key(_random.Value() < 0.5f ? engine::Key::Escape : engine::Key(_random.Integer(1, engine::kKeyCount)));
  }
  void Type() { _pilot.Type(_random.Pick(kTexts)); }
  void Watch() { _pilot.Wait(_random.Range(1, 6)); }
  void Look() { _pilot.Shot(); }  // Nothing else makes the game draw.
  void Background() { _pilot.Background(); }

  // Chance alone would seldom name a level, see a ride to its end, or leave the game scene.
  void Answer() {
    if (const std::optional<glm::vec2> ok = Locate("okButton")) return TypeAndConfirm(kTexts, *ok);
    Tap();
  }
  void TypeAndConfirm(std::span<const std::string_view> texts, glm::vec2 ok) {
    _pilot.Type(_random.Pick(texts));
    _pilot.TapAt(ok);
  }
  void SitOut() {
    for (int second = 0; second < kLongestSitting && IsRiding(); ++second) _pilot.Wait(1);
    if (const auto replay = Locate("replayButton"); replay && _random.Value() < 0.5f) _pilot.TapAt(*replay);
  }
  void GoHome() { Leave(kAttemptsToLeave / 20); }

  void RunErrand() {
    GoHome();
    if (!IsAtMainScreen()) return;
    const Errand& errand = _random.Pick(kErrands);
    const size_t stepCount = engine::Split(errand.steps, kStepSeparator).size();
    GoAbout(errand, _random.Value() < kStraying ? size_t(_random.Integer(0, int(stepCount))) : stepCount);
  }

  /// Says whether the step was taken.
  bool Take(std::string_view step) {
    static constexpr std::pair<std::string_view, bool (Monkey::*)()> kErrandActs[] = {
        {"ride", &Monkey::RideOut}, {"name", &Monkey::Name}, {"watch", &Monkey::WatchOnce}};
    for (const auto& [name, act] : kErrandActs) {
      if (step == name) return (this->*act)();
    }
    const std::optional<glm::vec2> point = _pilot.Await(step, kStepPatience);
    if (!point) return false;
    _pilot.TapAt(*point);
    _pilot.Wait(kBetweenSteps);
    return true;
  }
  /// Holds the power for a while and sees the ride to its end.
  bool RideOut() {
    const std::optional<glm::vec2> play = _pilot.Await("playButton", kStepPatience);
    if (!play) return false;
    _pilot.HoldAt(_random.Range(0.1f, 1), *play);
    _pilot.Wait(1);
    return _pilot.Within(kLongestSitting, [] { return !IsRiding(); });
  }
  bool Name() {
    const std::optional<glm::vec2> ok = _pilot.Await("okButton", kStepPatience);
    if (ok) TypeAndConfirm(kNames, *ok);
    return ok.has_value();
  }
  bool WatchOnce() {
    Watch();
    return true;
  }

  glm::vec2 Anywhere() { return glm::vec2{_random.Value(), _random.Value()} * glm::vec2(engine::Screen::Size()); }
  /// Mostly something that answers.
  glm::vec2 Aim() {
    const std::vector<glm::vec2> points = TargetPoints();
    return points.empty() || _random.Value() < 0.15f ? Anywhere() : _random.Pick(points);
  }

  Pilot& _pilot;
  engine::RandomStream _random;  ///< Its own, so that the game draws the same numbers as without a monkey.
  Journeys _journeys;
  bool _relaunched = false;  ///< Since the journeys were last looked at.
};

}  // namespace

Journeys GoAbout(Pilot& pilot, const Errand& errand, uint64_t seed) {
  Monkey monkey(pilot, seed);
  monkey.Notice();
  monkey.GoAbout(errand, std::numeric_limits<size_t>::max());
  return monkey.Reached();
}

Journeys RunMonkey(Pilot& pilot, double seconds, uint64_t seed) {
  Monkey monkey(pilot, seed);
  while (seconds > 0) {
    const double start = engine::Time::RealTime();
    monkey.Act();
    seconds -= engine::Time::RealTime() - start;
    monkey.Relaunch();
  }
  return monkey.Reached();
}

void FindWayBack(Pilot& pilot, uint64_t seed) {
  Monkey(pilot, seed).Leave(kAttemptsToLeave);
  pilot.Until("a way back to the main screen", IsAtMainScreen, 0);
}

}  // namespace pilot
