/*
 * Drives the debug helpers through a running engine: taps on a version caption, a log console and
 * a label coloured by pointer input. Nodes are spawned from JSON, then input is fed and frames are
 * run before the labels and colours are read back.
 */
#include <thread>

#include "engine/storage/preferences.h"
#include "framework/debug/debug_mode.h"
#include "framework/debug/version_info.h"
#include "framework/framework_test.h"
#include "framework/localisation/sl.h"

namespace framework {
namespace {

using DebugTest = test::FrameworkTest;

TEST_F(DebugTest, TheTenthTapOnTheVersionSwitchesDebugModeOnAndTheEleventhOff) {
  engine::Template::Load("Framework").Instantiate();
  test::Spawn(R"({"include": "UI/Canvas", "children": [{"name": "version", "include": "UI/VersionLabel"}]})");
  VersionInfo::SetApplicationVersion("1.2");
  Frames(1);
  VersionInfo::SetBuildNumber(34);
  EXPECT_EQ(TextOf("version"), "VERSION 1.2 [34]");
  Sl::ChangeLanguage("ru");
  VersionInfo::SetBuildNumber(35);
  EXPECT_EQ(TextOf("version"), "ВЕРСИЯ 1.2 [35]");
  Sl::ChangeLanguage("en");

  // Ten taps switch the mode on and eleven more switch it off, hence 10 and 10 + 11 = 21. The
  // stored preference and the console node must follow at each tap.
  for (int tap = 1; tap <= 21; ++tap) {
    Tap("version");
    const bool isOn = tap == 10 || tap == 21;
    EXPECT_EQ(DebugMode::IsOn(), isOn) << tap;
    EXPECT_EQ(engine::Preferences::GetInt("DebugModeIsOn"), int(isOn));
    EXPECT_EQ(engine::Scenes::FindNode("console") != nullptr, isOn);
  }
}

TEST_F(DebugTest, TheConsoleCountsAllButListsOnlyWhatIsSwitchedOnNewestFirst) {
  test::Spawn(R"({"include": "Console", "Console": {"showLogs": false}})");
  engine::LogWarning("old");
  engine::Log("unlisted");
  // Logged from another thread; the join makes sure the message is there before the frame that
  // refreshes the counts.
  std::jthread([] { engine::LogError("new"); }).join();
  Frames(1);
  EXPECT_EQ(TextOf("countsButton"), "E:1 A:0 W:1");

  Tap("countsButton");
  EXPECT_EQ(Named("content").Children().size(), 2u);
  // TextOf reads the first label below the node, so this also proves that the newest message comes
  // first.
  EXPECT_EQ(TextOf("content"), "new");
  Tap(engine::Key::Escape);
  EXPECT_TRUE(Named("content").Children().empty());
  Tap(engine::Key::Menu);
  EXPECT_EQ(TextOf("countsButton"), "E:0 A:0 W:0");
}

TEST_F(DebugTest, TheColliderDetectorIsGreenWhileThePointerIsDown) {
  engine::Node& probe = test::Spawn(
      R"({"name": "probe", "Collider": {"shape": "box 1 1"}, "Label": {"color": "#0000FF"}, "ColliderDetector": {}})");
  const auto& label = probe.RequireComponent<engine::Label>();
  run->Frame(0.05);
  Feed().Press(engine::kMouse, {});
  run->Frame(0.05);
  EXPECT_EQ(label.GetColor(), (engine::Color{0, 1, 0}));
  Feed().Release(engine::kMouse, {});
  run->Frame(0.05);
  EXPECT_EQ(label.GetColor(), (engine::Color{0, 0, 1}));
}

}  // namespace
}  // namespace framework
