#include "pilot/monkey.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"

namespace pilot {
namespace {

constexpr std::string_view kTexts[] = {
    "a", "Ride 1", "Заезд", "../..", " ", "<b>{0}%s", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// What a player who wants the menu would try.
constexpr std::string_view kWaysOut[] = {
    "adCloseButton",   "backButton",    "cancelButton", "closeButton", "closeFeedbackButton",
    "closeShopButton", "declineButton", "exitButton",   "hideButton",  "levelEditorOptionsButton",
    "menuButton",      "notNowButton",  "okButton",     "pauseButton", "scaleCoinNoThanksButton",
    "showHideButton"};
constexpr int kAttemptsToLeave = 300;
constexpr double kSecondsPerAttempt = 1;

bool IsAtMainScreen() { return engine::Scenes::ActiveName() == "1_Menu" && Locate("optionsButton"); }

class Monkey {
 public:
  Monkey(Pilot& pilot, uint64_t seed) : _pilot(pilot), _random(seed) {}

  void Act() {
    struct Habit {
      int weight;  ///< Of a hundred.
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {{50, &Monkey::Tap},  {12, &Monkey::Hold},    {14, &Monkey::Drag},
                                        {4, &Monkey::Wheel}, {6, &Monkey::PressKey}, {6, &Monkey::Type},
                                        {6, &Monkey::Watch}, {1, &Monkey::Look},     {1, &Monkey::Background}};
    _pilot.UseTouch(_random.Value() < 0.5f);
    int roll = _random.Integer(0, 100);
    for (const Habit& habit : kHabits) {
      roll -= habit.weight;
      if (roll >= 0) continue;
      (this->*habit.act)();
      break;
    }
    _pilot.Wait(_random.Range(0, 0.4f));
  }

  /// Taps one of the ways out that are on offer, or else beside whatever is open.
  void TryToLeave() {
    std::vector<glm::vec2> points;
    for (const std::string_view name : kWaysOut) {
      if (const auto point = Locate(name)) points.push_back(*point);
    }
    _pilot.TapAt(points.empty() ? Anywhere() : _random.Pick(points));
    _pilot.Wait(kSecondsPerAttempt);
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

  glm::vec2 Anywhere() { return glm::vec2{_random.Value(), _random.Value()} * glm::vec2(engine::Screen::Size()); }
  /// Mostly something that answers.
  glm::vec2 Aim() {
    const std::vector<glm::vec2> points = TargetPoints();
    return points.empty() || _random.Value() < 0.15f ? Anywhere() : _random.Pick(points);
  }

  Pilot& _pilot;
  engine::RandomStream _random;  ///< Its own, so that the game draws the same numbers as without a monkey.
};

}  // namespace

void RunMonkey(Pilot& pilot, double seconds, uint64_t seed) {
  Monkey monkey(pilot, seed);
  while (seconds > 0) {
    const double start = engine::Time::RealTime();
    monkey.Act();
    seconds -= engine::Time::RealTime() - start;
    if (engine::Application::IsQuitRequested()) pilot.Restart();
  }
}

void FindWayBack(Pilot& pilot, uint64_t seed) {
  Monkey monkey(pilot, seed);
  for (int attempt = 0; attempt < kAttemptsToLeave && !IsAtMainScreen(); ++attempt) monkey.TryToLeave();
  pilot.Until("a way back to the main screen", IsAtMainScreen, 0);
}

}  // namespace pilot
