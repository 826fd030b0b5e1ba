/*
 * Feeds raw presses, moves, releases, keys and text into the input state and checks what the
 * static Input queries report after each BeginFrame. Events wait until the next BeginFrame, and a
 * control changes at most once per frame, so a press and release made together take two frames to
 * show.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/slot.h"
#include "engine/input/input_state.h"
#include "support/partial_run.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
 protected:
  test::PartialRun _run{{"input"}};
  InputState& _input = Slot<InputState>();
};

TEST_F(InputTest, ATapWithinOneFrameIsSeenGoingDownAndComingUp) {
  _input.Press(kMouse, {10, 20});
  _input.Move(kMouse, {50, 60});
  _input.Release(kMouse, {50, 60});
  _input.SetKey(Key::Escape, true);
  _input.SetKey(Key::Escape, false);

  // The frame stops short of the release, and so reports the press point (10, 20) and not the
  // later (50, 60).
  _input.BeginFrame();
  EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 20));
  _input.BeginFrame();
  EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerHeld() && !Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(50, 60));
  // Separate controls may change in one frame: the pointer's release and the key's press arrive
  // together, while the key's release waits for the third.
  EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
  _input.BeginFrame();
  EXPECT_TRUE(Input::KeyWentUp(Key::Escape) && !Input::KeyWentDown(Key::Escape));
  EXPECT_FALSE(Input::PointerWentUp());
}

TEST_F(InputTest, FingersCountAsOnePointerBetweenThem) {
  _input.Press(4, {0, 0});
  _input.BeginFrame();
  _input.Press(7, {100, 40});
  _input.BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 2);
  // The pointer is the midpoint of the fingers: (0 + 100) / 2 = 50 and (0 + 40) / 2 = 20.
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(50, 20));
  EXPECT_FALSE(Input::PointerWentDown());

  _input.Release(4, {0, 0});
  _input.BeginFrame();
  EXPECT_EQ(Input::Touches(), std::vector{glm::vec2(100, 40)});
  EXPECT_FALSE(Input::PointerWentUp());

  _input.Release(7, {110, 40});
  _input.BeginFrame();
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(110, 40));
}

TEST_F(InputTest, AnInterruptionLetsGoOfEverything) {
  _input.Press(kMouse, {1, 1});
  _input.SetKey(Key::Minus, true);
  _input.Interrupt();
  _input.BeginFrame();
  EXPECT_TRUE(Input::PointerHeld() && Input::KeyHeld(Key::Minus));
  _input.BeginFrame();
  EXPECT_TRUE(Input::PointerWentUp() && Input::KeyWentUp(Key::Minus));
}

TEST_F(InputTest, TextKeepsItsOrderWithARepeatingBackspace) {
  _input.Type("да");
  _input.SetKey(Key::Backspace, true);
  _input.SetKey(Key::Backspace, true);
  _input.Type("x");
  _input.BeginFrame();
  EXPECT_EQ(Input::TypedText(), "да\b\bx");
}

}  // namespace
}  // namespace engine
