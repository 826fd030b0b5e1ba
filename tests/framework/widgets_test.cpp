/*
 * Tests buttons, counting labels and the shared UI templates on a real canvas. Taps go through the
 * hit test, and counting is observed midway and at its end by running frames for a given time.
 */
#include <climits>

#include "engine/core/time.h"
#include "framework/framework_test.h"
#include "framework/localisation/sl.h"
#include "framework/widgets/dynamic_text.h"
#include "framework/widgets/my_button.h"
#include "framework/widgets/text_extension.h"

namespace framework {
namespace {

class WidgetsTest : public test::FrameworkTest {
 protected:
  engine::Node& _canvas = engine::Template::Load("UI/Canvas").Instantiate();
};

TEST_F(WidgetsTest, AButtonsListenersRunInOrderAndOnlyWhileItIsEnabled) {
  auto& button =
      test::Spawn(R"({"name": "go", "include": "UI/Button", "MyButton": {}})", &_canvas).RequireComponent<MyButton>();
  std::string heard;
  const MyButton::Listener click = [&] { heard += 'c'; };
  button.AddOnClickListener(click);
  button.AddOnClickListener(click);
  button.AddOnDownListener([&] { heard += 'd'; });
  button.AddOnUpListener([&] { heard += 'u'; });
  Frames(1);

  Tap("go");
  button.SetIsEnabled(false);
  Tap("go");
  button.SetIsEnabled(true);
  // The listener was added twice and one call removes one of the two, so the last tap still gives
  // a single c: "ducc", nothing while disabled, then "duc".
  button.RemoveOnClickListeners(click);
  Tap("go");
  EXPECT_EQ(heard, "duccduc");
}

TEST_F(WidgetsTest, ACountingLabelEndsExactlyOnItsNumberAndAtItsSize) {
  engine::Node& node = test::Spawn(R"({"name": "n", "active": false, "Label": {}, "DynamicText": {}})", &_canvas);
  auto& number = node.RequireComponent<DynamicText>();
  // Set while the node is inactive, so the label must show the number at once, without counting up
  // to it.
  number.SetValue(-40);
  node.SetActive(true);
  EXPECT_EQ(TextOf("n"), "-40");

  // Stops game time; the count has to go on regardless.
  engine::Time::SetScale(0);
  number.SetValue(500);
  Wait(0.1);
  // Halfway between -40 and 500 is 230. The label is enlarged while it counts.
  EXPECT_NEAR(number.CurrentValue(), 230, 10);
  EXPECT_GT(node.LocalScale().x, 1.15f);
  // Interrupts the running count. A float cannot hold 2147483647 and would round it to 2147483648,
  // so the end value must be set as an integer. The scale must also return to exactly 1.
  number.SetValue(INT_MAX);
  Wait(number.ChangeTime() + test::kFrame);
  EXPECT_EQ(TextOf("n"), "2147483647");
  EXPECT_EQ(node.LocalScale(), glm::vec2(1));
}

TEST_F(WidgetsTest, ANewCountFinishesTheOneBeforeIt) {
  auto& label = test::Spawn(R"({"Label": {}})", &_canvas).RequireComponent<engine::Label>();
  int finished = 0;
  TextExtension::DONumber(&label, 0, 10, [&] { ++finished; });
  TextExtension::DONumber(&label, 10, 20, [&] { ++finished; });
  // Starting the second count on the same label completes the first, whose callback runs at once
  // and not again later.
  EXPECT_EQ(finished, 1);
  Wait(1);
  EXPECT_EQ(label.Text(), "20");
  EXPECT_EQ(finished, 2);
}

TEST_F(WidgetsTest, EverySharedTemplateBuildsAndCaptionsFollowTheLanguage) {
  for (const engine::Template& each : engine::Template::LoadAll("UI")) {
    if (each.Name() != "CoinCounter") each.Build();  // That one has a component of the game's.
  }
  test::Spawn(R"({"name": "back", "include": "UI/Button", "with": {"key": "ToMenu"}})", &_canvas);
  EXPECT_EQ(TextOf("back"), "To Menu");
  // The caption already on screen must change by itself, without being spawned again.
  Sl::ChangeLanguage("ru");
  EXPECT_EQ(TextOf("back"), "В меню");
}

}  // namespace
}  // namespace framework
