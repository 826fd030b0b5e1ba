/*
 * Runs a script line by line against a pilot. Each line loses its comment and becomes a cursor
 * that is eaten from the front: first a verb from a table takes its words, then the verb's
 * function takes the arguments from the same cursor. What is left over afterwards is an error. A
 * standard exception on the way ends the script and is passed on with the line's number and text.
 */
#include "pilot/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/names.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "pilot/pilot.h"

namespace pilot {
namespace {

/// What is left of a line, taken from the front.
class Words {
 public:
  explicit Words(std::string_view line) : _rest(engine::Trim(line)) {}

  /// Takes `words` if the line goes on with them.
  bool Accept(std::string_view words) {
    // The words have to end where a word of the line ends: "tap" fits "tap Play" but not
    // "tapping".
    const bool isThere = _rest.starts_with(words) && (_rest.size() == words.size() || IsBlank(_rest[words.size()]));
    if (isThere) Take(words.size());
    return isThere;
  }
  double Number() {
    const std::string_view word = Take(std::ranges::find_if(_rest, IsBlank) - _rest.begin());
    const std::optional<double> number = engine::ParseNumber<double>(word);
    // Infinities and NaN are refused even if they parse, so waits and coordinates are finite.
    if (!number || !std::isfinite(*number)) throw Failure(fmt::format("expected a number, not \"{}\"", word));
    return *number;
  }
  /// Scripts count pixels as pictures do, from the top.
  glm::vec2 Point() {
    const double x = Number();
    // On a screen 1080 pixels high, "100 80" becomes (100, 1000).
    return {x, engine::Screen::Height() - Number()};
  }
  std::string_view Rest() {
    if (_rest.empty()) throw Failure("an argument is missing");
    return Take(_rest.size());
  }
  bool IsEmpty() const { return _rest.empty(); }

 private:
  static bool IsBlank(char character) { return character == ' ' || character == '\t'; }
  std::string_view Take(size_t length) {
    // The argument is worked out before the exchange, so the old rest is cut to the piece taken
    // while the new one already starts at the next word.
    return std::exchange(_rest, engine::Trim(_rest.substr(length))).substr(0, length);
  }

  // A view into the caller's line, which has to outlive this and the pieces taken from it.
  std::string_view _rest;
};

struct Step {
  Pilot& pilot;
  Words words;
  std::ostream& results;
};

void Hold(Step& step) {
  // The number is read first, since Rest() leaves nothing behind.
  const double seconds = step.words.Number();
  step.pilot.Hold(seconds, step.words.Rest());
}

void Drag(Step& step) {
  // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
  // and both points come from one cursor.
  const glm::vec2 from = step.words.Point();
  step.pilot.Drag(from, step.words.Point());
}

void PressKey(Step& step) {
  const std::optional<engine::Key> key = engine::ParseEnum<engine::Key>(step.words.Rest());
  if (!key) throw Failure("there is no such key");
  step.pilot.Key(*key);
}

// The first entry that fits wins, so a verb that begins with the words of another has to stand
// before it.
constexpr std::pair<std::string_view, void (*)(Step&)> kVerbs[] = {
    {"wait", [](Step& step) { step.pilot.Wait(step.words.Number()); }},
    {"until scene", [](Step& step) { step.pilot.UntilScene(step.words.Rest()); }},
    {"until text", [](Step& step) { step.pilot.UntilText(step.words.Rest()); }},
    {"until panels rest", [](Step& step) { step.pilot.UntilPanelsRest(); }},
    {"until view rests", [](Step& step) { step.pilot.UntilViewRests(); }},
    {"tap", [](Step& step) { step.pilot.Tap(step.words.Rest()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"type", [](Step& step) { step.pilot.Type(step.words.Rest()); }},
    {"key", PressKey},
    {"background", [](Step& step) { step.pilot.Background(); }},
    {"shot", [](Step& step) { step.pilot.Shot(step.words.Rest()); }},
    {"state", [](Step& step) { step.results << step.pilot.State().Dump() << std::endl; }},
};

// A # starts a comment wherever it stands, so an argument cannot contain one. Without any, npos
// keeps the whole line.
std::string_view WithoutComment(std::string_view line) { return line.substr(0, line.find('#')); }

void Follow(Step step) {
  if (step.words.IsEmpty()) return;
  // A match also takes the verb off the line, which leaves the arguments for its function.
  const auto verb = std::ranges::find_if(kVerbs, [&](const auto& each) { return step.words.Accept(each.first); });
  if (verb == std::end(kVerbs)) throw Failure("there is no such command");
  verb->second(step);
  // Known only once the verb has run: "wait 1 2" waits for a second and then fails.
  if (!step.words.IsEmpty()) throw Failure("there are too many arguments");
}

}  // namespace

void RunScript(Pilot& pilot, std::istream& script, std::ostream& results) {
  std::string line;
  // Blank lines and comments are counted too, so the number agrees with a text editor's.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      Follow({pilot, Words(WithoutComment(line)), results});
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {} ({}): {}", number, engine::Trim(line), error.what()));
    }
  }
}

}  // namespace pilot
