/*
 * Drives the gizmo's handles and the editor camera with a simulated pointer, then compares node
 * positions, scales and angles in world units. Both groups of tests use the same fixture and begin
 * with Open, which puts the view at (40, 20). Some tests narrow the camera's ScrollArea first, so
 * that a limit is met within a short drag.
 */
#include "editor/camera/camera_scroll_and_zoom.h"
#include "editor_test.h"
#include "engine/input/input_state.h"
#include "engine/render/grid_renderer.h"
#include "engine/ui/rect_transform.h"

namespace editor {
namespace {

using test::IsAt;
using GizmoTest = test::EditorTest;
using EditorCameraTest = test::EditorTest;

// In pixels. A long enough drag that starts here pans the view, while one that starts on
// kOnThePalette does not.
constexpr glm::vec2 kOnTheBoard{900, 400};
constexpr glm::vec2 kOnThePalette{200, 400};

CameraScrollAndZoom& Controls() { return *engine::Scenes::FindComponent<CameraScrollAndZoom>(); }

TEST_F(GizmoTest, ScalingLeavesTheOppositeSideInPlace) {
  struct Case {
    const char* item;
    float angle;
    const char* handle;
    glm::vec2 drag, size, position;
  };
  // Each item starts at (40, 20) with size 6 by 6. Pulling the right handle by 2 makes it 8 wide
  // and moves the centre by 1, so the left edge stays at 37; the drag's y is ignored. At 90
  // degrees the right handle points up, so the centre rises instead. The ball grows on both axes
  // from one handle, and its bottom stays at 17.
  const Case cases[] = {
      {"Block", 0, "scalerRButton", {2, 1}, {8, 6}, {41, 20}},
      {"Block", 0, "scalerLButton", {2, 0}, {4, 6}, {41, 20}},
      {"Block", 0, "scalerDButton", {0, -2}, {6, 8}, {40, 19}},
      {"Block", 90, "scalerRButton", {0, 2}, {8, 6}, {40, 21}},
      {"Ball", 0, "scalerUButton", {0, 1}, {7, 7}, {40, 20.5f}},
  };
  Open();
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.item) + " " + each.handle);
    Editor().AddLevelItem(each.item);
    Editor().SelectedItem()->SetItem({40, 20, 0}, each.angle, {6, 6}, 0);
    DragBy(each.handle, each.drag);
    const engine::Node& item = Editor().SelectedItem()->GetNode();
    EXPECT_THAT(item.LocalScale(), IsAt(each.size.x, each.size.y));
    EXPECT_THAT(item.Position(), IsAt(each.position.x, each.position.y));
  }
  // The last ball is still selected and 7 high. Pulling its top down by 10 would turn it inside
  // out, so the height must stop above 1.
  DragBy("scalerUButton", {0, -10});
  EXPECT_GT(Editor().SelectedItem()->GetNode().LocalScale().y, 1);
}

TEST_F(GizmoTest, TurnsFreelyOrInStepsTowardsZero) {
  Open();
  Editor().AddLevelItem("Block");
  engine::Node& item = Item(0).GetNode();
  // The snapping handle drops the remainder towards zero on both sides: 44 gives 30 and not 45,
  // and -37 gives -30.
  for (const auto& [handle, turn, angle] : {std::tuple{"snapRotatorButton", 44.f, 30.f},
                                            {"rotatorButton", 37.f, 37.f},
                                            {"snapRotatorButton", -37.f, -30.f}}) {
    item.SetAngle(0);
    const glm::vec2 arm = Camera().ScreenToWorld(game->Reach(handle)) - item.Position2();
    // The drag is the chord from the handle's place to where it would be after the turn about the
    // item's centre.
    DragBy(handle, engine::Rotate(arm, turn) - arm);
    EXPECT_NEAR(engine::DeltaAngle(0, item.Angle()), angle, 0.1) << handle;
  }
}

TEST_F(GizmoTest, MovesTheItemAndNotTheCameraAndStaysOnItWhenZoomed) {
  Open();
  Editor().AddLevelItem("Block");
  // The drag asks for x = 49, so this limit is what stops the item at 45.
  Controls().ScrollArea.max.x = 45;
  DragBy("selectedButton", {9, 3});
  EXPECT_THAT(Item(0).GetNode().Position(), IsAt(45, 23));
  EXPECT_THAT(Camera().GetNode().Position(), IsAt(40, 20));

  game->Wheel({900, 200}, -3);
  ASSERT_GT(Camera().OrthographicSize(), 14);
  const engine::Rect frame = engine::RectTransform::Of(*engine::Scenes::FindNode("selectedButton")).ScreenArea();
  // The frame must still span 12 by 3 units about the item's centre (45, 23), although the zoom
  // has changed its size in pixels.
  EXPECT_THAT(Camera().ScreenToWorld(frame.min), IsAt(39, 21.5));
  EXPECT_THAT(Camera().ScreenToWorld(frame.max), IsAt(51, 24.5));
}

TEST_F(EditorCameraTest, PansPastTheThresholdAndOnlyFromTheBoard) {
  Open();
  game->Drag(kOnTheBoard, kOnTheBoard + glm::vec2(10, 0));
  game->Drag(kOnThePalette, kOnTheBoard);
  EXPECT_THAT(Camera().GetNode().Position(), IsAt(40, 20));

  const glm::vec2 grabbed = Camera().ScreenToWorld(kOnTheBoard);
  game->Press(kOnTheBoard);
  game->MoveTo(kOnTheBoard + glm::vec2(30, 20));
  EXPECT_THAT(Camera().ScreenToWorld(kOnTheBoard + glm::vec2(30, 20)), IsAt(grabbed.x, grabbed.y));

  // Set while the view is still held, so that the glide after the release runs into it and y ends
  // at exactly 18.
  Controls().ScrollArea.min.y = 18;
  game->Release();
  game->UntilViewRests();
  const glm::vec2 rest = Camera().GetNode().Position2();
  EXPECT_LT(rest.x, 35) << "it glides on";
  EXPECT_EQ(rest.y, 18);
  game->Wait(0.2);
  EXPECT_EQ(Camera().GetNode().Position2(), rest);
}

TEST_F(EditorCameraTest, TheWheelZoomsAboutThePointerWithinLimits) {
  Open();
  game->Tap("showHideButton");  // A last press outside the board must not matter.
  game->MoveTo(kOnTheBoard);
  const glm::vec2 under = Camera().ScreenToWorld(kOnTheBoard);
  const auto& grid = *engine::Scenes::FindComponent<engine::GridRenderer>();
  // Fifty steps are enough to reach each limit. Both rounds compare with the same world point, so
  // any drift would add up and show.
  for (const auto& [step, size, cell] : {std::tuple{-1.f, 90, 3}, {1.f, 5, 1}}) {
    for (int i = 0; i < 50; ++i) game->Wheel(kOnTheBoard, step);
    EXPECT_EQ(Camera().OrthographicSize(), size);
    EXPECT_EQ(grid.CellSize(), cell);
    EXPECT_THAT(Camera().ScreenToWorld(kOnTheBoard), IsAt(under.x, under.y));
  }
}

TEST_F(EditorCameraTest, SpreadingTwoFingersZoomsIn) {
  Open();
  auto& input = engine::Slot<engine::InputState>();
  input.Press(0, {700, 360});
  game->Frames(1);
  input.Press(1, {900, 360});
  game->Frames(1);
  EXPECT_THAT(Camera().GetNode().Position(), IsAt(40, 20)) << "the second finger is no drag";
  // The fingers part from 200 to 272 pixels about an unmoved middle, and both move before the
  // frame runs. The 6 in the expected size is 14 - 3 - 5, the height of the new size above the
  // lower limit; the result is about 10.58.
  input.Move(0, {664, 360});
  input.Move(1, {936, 360});
  game->Frames(1);
  // 72 of 720 pixels, times 20 and the scene's 1.5, made larger by its place between the limits 5 and 90.
  EXPECT_NEAR(Camera().OrthographicSize(), 14 - 3 * (1 + 2 * 6 / 85.f), 1e-3);
}

}  // namespace
}  // namespace editor
