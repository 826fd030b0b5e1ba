/*
 * Checks on several window sizes that the gizmo's handles can be reached by the pointer. For each
 * item template the test adds the item, lets the view come to rest, compares the screen rectangles
 * of handles and panels, and deletes the item again. The start zone is checked last in the same
 * way.
 */
#include "editor_test.h"
#include "engine/assets/template.h"
#include "engine/render/screen.h"

namespace editor {
namespace {

using engine::Rect;

// The parameter is the window size in pixels that Launch is given.
class Handles : public test::EditorTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  /// Each handle of the gizmo that is shown is on the screen, and under no panel or button.
  static void ExpectEveryHandleInReach() {
    const Rect screen = engine::Screen::Area();
    std::vector<Rect> panels;
    for (const char* panel :
         {"levelEditorItemPanel", "showHideButton", "levelEditorOptionsButton", "levelEditorItemPropertiesPanel"}) {
      if (Widget(panel).IsActive()) panels.push_back(AreaOf(panel));
    }
    for (const char* handle : {"selectedButton", "rotatorButton", "snapRotatorButton", "scalerRButton", "scalerLButton",
                               "scalerUButton", "scalerDButton"}) {
      // Which handles are shown depends on the selection, so a hidden one is no failure.
      if (!Widget(handle).IsActive()) continue;
      const Rect area = AreaOf(handle);
      EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max)) << handle;
      for (const Rect& panel : panels) {
        // Both extents must be positive: rectangles that merely share an edge overlap by zero on
        // one axis and pass.
        const glm::vec2 overlap = area.Intersection(panel).Size();
        EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << handle;
      }
    }
  }
};

TEST_P(Handles, OfEveryNewItemAndOfTheStartCanBeReached) {
  Launch({.size = GetParam(), .scene = "4_LevelEditor"}).Wait(0.1);
  const glm::vec3 firstView = Camera().GetNode().Position();
  for (const engine::Template& each : engine::Template::LoadAll("LevelEditorItems")) {
    SCOPED_TRACE(each.Name());
    // The previous item may have panned the view, and each one has to be judged from the same
    // start.
    Camera().GetNode().SetPosition(firstView);
    Editor().AddLevelItem(each.Name());
    game->UntilViewRests();  // It pans to show a handle that would be out of reach.
    ExpectEveryHandleInReach();
    game->Tap("deleteButton");
  }
  Camera().GetNode().SetPosition(firstView);
  game->Tap("stickmanZone");
  game->UntilViewRests();
  ExpectEveryHandleInReach();
}

// The size becomes the test's name, such as 1280x720. GoogleTest wants these names unique and made
// of letters, digits or underscores, so the shapes must differ.
INSTANTIATE_TEST_SUITE_P(, Handles, testing::ValuesIn(test::kScreenShapes), [](const auto& info) {
  return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
});

}  // namespace
}  // namespace editor
