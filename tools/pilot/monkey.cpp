#include "pilot/monkey.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"

namespace pilot {
namespace {

constexpr std::string_view kTexts[] = {
    "a", "Ride 1", "Заезд", "../..", " ", "<b>{0}%s", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

class Monkey {
 public:
  Monkey(Pilot& pilot, uint64_t seed) : _pilot(pilot), _random(seed) {}

  void Act() {
    struct Habit {
      int weight;  ///< Of a hundred.
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {{50, &Monkey::Tap},  {12, &Monkey::Hold},     {14, &Monkey::Drag},
                                        {4, &Monkey::Wheel}, {6, &Monkey::PressKey},  {6, &Monkey::Type},
                                        {7, &Monkey::Watch}, {1, &Monkey::Background}};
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

}  // namespace pilot
