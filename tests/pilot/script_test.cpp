/*
 * Runs short command scripts against a launched game and judges them by what they print, the
 * pixels and widgets they leave behind, or the Failure they throw. Each test launches its scene
 * before it follows a script. The last test drives the monkey instead and compares the dumped
 * state of several runs.
 */
#include "pilot/script.h"

#include <sstream>

#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "pilot/monkey.h"
#include "support/pilot_test.h"

namespace pilot {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ScriptTest : public test::PilotTest {
 protected:
  // Returns what the commands wrote, while a Failure passes through to the caller.
  std::string Follow(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream results;
    RunScript(*game, script, results);
    return results.str();
  }
};

TEST_F(ScriptTest, TapsACaptionInAnyCaseAndShowsTheResult) {
  Launch({.size = {640, 360}, .scene = "Stairs"});
  // Both the tap and the wait are written in another case than the texts on screen, so the match
  // has to fold Cyrillic letters too. The comments and the blank line print nothing, which leaves
  // the output of state to be parsed as one value.
  const engine::Value state =
      engine::Value::Parse(Follow("# the stairs\n\ntap БРАВО  # cheer\nuntil text падение\nstate"));
  EXPECT_EQ(state.Get("scene").AsString(), "Stairs");
  EXPECT_EQ(state.Get("texts").Dump(), R"(["ОТЛИЧНОЕ ПАДЕНИЕ!","Браво"])");
  EXPECT_EQ(state.Get("targets").Dump(), R"(["cheerButton","Браво"])");

  Follow("drag 10 10 10 10\nwait 0.2");
  const engine::Picture shot = game->Shot();
  EXPECT_EQ(shot.At(520, 330), (engine::Pixel{0xFF, 0xC9, 0x3C, 0xFF})) << "the button";
  EXPECT_EQ(shot.At(200, 350), (engine::Pixel{0x6F, 0x8F, 0x72, 0xFF})) << "the stairs";
}

TEST_F(ScriptTest, ScrollsToATargetAndDragsInAPicturesPixels) {
  Launch({.scene = "Widgets"});
  Follow("tap entry29\nuntil text Picked");
  const auto& list = *engine::Scenes::FindComponent<engine::ScrollView>();
  // The tap alone must have scrolled the list to its end to reach the entry.
  EXPECT_NEAR(list.Fraction(), 1, 1e-3);
  Follow("drag 200 100 200 600");
  EXPECT_LT(list.Fraction(), 0.8);
}

TEST_F(ScriptTest, SaysWhichLineFailedAndWhy) {
  Launch({.scene = "Widgets"});
  const std::pair<std::string, std::string> cases[] = {
      {"waiter 1", "line 1 (waiter 1): there is no such command"},
      {"wait soon", "expected a number"},
      {"hold 1", "an argument is missing"},
      {"state now", "too many arguments"},
      {"key Any", "no such key"},
      {"tap Locked", R"(gave up waiting for the target "Locked"; on screen: {"scene":"Widgets")"},
      {"tap Cover\ntap entry29", "line 2 (tap entry29): gave up"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Follow(each.first); }, testing::ThrowsMessage<Failure>(HasSubstr(each.second)));
  }
  EXPECT_THAT(VisibleTexts(), Contains("Nothing yet"));
}

TEST_F(ScriptTest, TheMonkeyPlaysTheSameWithTheSameSeed) {
  const auto play = [this](uint64_t seed) {
    RunMonkey(Launch({.scene = "Widgets"}), 30, seed);
    return game->State().Dump();
  };
  const std::string first = play(1);
  EXPECT_EQ(play(1), first);
  // Without this, a monkey that ignored its seed would pass as well.
  EXPECT_NE(play(2), first);
}

}  // namespace
}  // namespace pilot
