#include "pilot/monkey.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "gameplay/ride/game.h"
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
constexpr int kLongestSitting = 40;  ///< Seconds.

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
      int weight;  ///< Of a hundred.
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {{45, &Monkey::Tap},   {12, &Monkey::Hold},      {14, &Monkey::Drag},
                                        {4, &Monkey::Wheel},  {5, &Monkey::PressKey},   {3, &Monkey::Type},
                                        {8, &Monkey::Answer}, {3, &Monkey::Watch},      {3, &Monkey::SitOut},
                                        {1, &Monkey::Look},   {1, &Monkey::Background}, {1, &Monkey::GoHome}};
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

  /// Heads for the main screen: taps one of the ways out that are on offer, or else beside whatever is open.
  void Leave(int attempts) {
    for (; attempts > 0 && !IsAtMainScreen(); --attempts) {
      std::vector<glm::vec2> points;
      for (const std::string_view name : kWaysOut) {
        if (const auto point = Locate(name)) points.push_back(*point);
      }
      _pilot.TapAt(points.empty() ? Anywhere() : _random.Pick(points));
      _pilot.Wait(kSecondsPerAttempt);
    }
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
    const std::optional<glm::vec2> ok = Locate("okButton");
    if (!ok) return Tap();
    Type();
    _pilot.TapAt(*ok);
  }
  void SitOut() {
    for (int second = 0; second < kLongestSitting && IsRiding(); ++second) _pilot.Wait(1);
    if (const auto replay = Locate("replayButton"); replay && _random.Value() < 0.5f) _pilot.TapAt(*replay);
  }
  void GoHome() { Leave(kAttemptsToLeave / 20); }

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
  Monkey(pilot, seed).Leave(kAttemptsToLeave);
  pilot.Until("a way back to the main screen", IsAtMainScreen, 0);
}

}  // namespace pilot
