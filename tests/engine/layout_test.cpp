/*
 * Spawns interface nodes from JSON under one canvas and compares the resulting rectangles, draw
 * order and screen coverage with numbers worked out by hand. Rectangles alone can be read at once,
 * while groups, the overlay's items and its coverage are read after a frame or an explicit
 * rebuild. Y grows upwards, so a rectangle is given as left, bottom, right, top.
 */
#include "engine/core/slot.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/overlay.h"
#include "support/scene_test.h"

namespace engine {
namespace {

/// On a screen of 1920 by 1080, where a canvas unit is a pixel.
class LayoutTest : public test::SceneTest {
 protected:
  // The canvas is a member and so is spawned before this body runs; its rectangle has to pick up
  // the size set here afterwards.
  LayoutTest() { Screen::SetSize({1920, 1080}); }

  RectTransform& Add(std::string_view json) { return RectTransform::Of(test::Spawn(json, &_canvas)); }
  // Finds the node by name below the canvas and rounds its screen area to whole pixels, so the
  // node has to exist under a name of its own.
  std::array<int, 4> Pixels(std::string_view name) {
    const Rect area = RectTransform::Of(*_canvas.Find(name)).ScreenArea();
    return {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.max.x), RoundToInt(area.max.y)};
  }

  Node& _canvas = test::Spawn(R"({"name": "canvas", "Canvas": {}})");
};

TEST_F(LayoutTest, PlacesRectanglesAsDataSpellsThem) {
  // Four margins are left, bottom, right, top: [1, 2, 3, 4] gives 1920 - 3 = 1917 and 1080 - 4 =
  // 1076. A named anchor also sets the pivot unless one is given, so "top-right" with margin [30,
  // 20] ends at 1890, 1060, while "left" with pivot [1, 0] puts the square outside the screen,
  // from -100 to 0.
  const std::pair<std::string, std::array<int, 4>> cases[] = {
      {R"({})", {0, 0, 1920, 1080}},
      {R"({"margin": [1, 2, 3, 4]})", {1, 2, 1917, 1076}},
      {R"({"size": [200, 100], "position": [10, 0]})", {870, 490, 1070, 590}},
      {R"({"anchor": "top-right", "size": 100, "margin": [30, 20]})", {1790, 960, 1890, 1060}},
      {R"({"anchor": "bottom-stretch", "size": [0, 100], "margin": 20})", {20, 20, 1900, 120}},
      {R"({"anchor": [0.5, 0, 1, 0.5]})", {960, 0, 1920, 540}},
      {R"({"anchor": "left", "pivot": [1, 0], "size": 100})", {-100, 540, 0, 640}},
  };
  for (const auto& [fields, expected] : cases) {
    // The JSON doubles as the node's name, which lets Pixels tell the cases apart although they
    // share one canvas.
    Add(R"({"RectTransform": )" + fields + "}").GetNode().SetName(fields);
    EXPECT_EQ(Pixels(fields), expected) << fields;
  }
}

TEST_F(LayoutTest, ARectangleFollowsTheWindowAndItsNodeWithoutAFrame) {
  RectTransform& rect = Add(R"({"name": "a", "RectTransform": {"anchor": "top-right", "size": 100}})");
  rect.GetNode().SetPosition(glm::vec2(1900, 1080));
  // The pivot is the top right corner, so 1900 on a canvas 1920 wide is 20 units in from the
  // anchor.
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-20, 0));

  Screen::SetSize({960, 720});
  // The scale is the smaller of 960 / 1920 = 0.5 and 720 / 1080, so the 20 units become 10 pixels
  // and the 100 units become 50. The canvas grows to 1440 units in height to fill the window.
  EXPECT_EQ(Pixels("a"), (std::array{900, 670, 950, 720}));
  EXPECT_EQ(RectTransform::Of(_canvas).Size(), glm::vec2(1920, 1440));
  EXPECT_EQ(RectTransform::Of(_canvas).AnchoredPosition(), glm::vec2(0));
  Screen::SetSize({5040, 2160});
  // Here the height decides: 2160 / 1080 = 2 is less than 5040 / 1920, which puts the right edge
  // at 5040 - 40 = 5000.
  EXPECT_EQ(Pixels("a"), (std::array{4800, 1960, 5000, 2160}));
}

TEST_F(LayoutTest, WhatAFrameLaidOutFollowsTheWindowAndTheTreeWithoutAnother) {
  Add(R"({"name": "box", "RectTransform": {"anchor": "top-right", "size": 200},
          "children": [{"name": "inner", "RectTransform": {"anchor": "bottom-left", "size": 50}}]})");
  Add(R"({"name": "other", "RectTransform": {"anchor": "bottom-left", "size": 100}})");
  Frames(1);
  Screen::SetSize({960, 720});
  // The box covers the top right 100 pixels at scale 0.5 and starts at 860, 620; the inner square
  // adds 50 * 0.5 = 25.
  EXPECT_EQ(Pixels("inner"), (std::array{860, 620, 885, 645}));
  _canvas.Find("inner")->SetParent(_canvas.Find("other"), false);
  EXPECT_EQ(Pixels("inner"), (std::array{0, 0, 25, 25}));
}

TEST_F(LayoutTest, WidgetsComeBySortOrderAndInTheTreesOrderAmongEquals) {
  Add(R"({"name": "a", "Image": {}, "children": [
          {"name": "b", "Canvas": {"sortOrder": 2}, "children": [{"name": "c", "Image": {}}]}, {"name": "d", "Image": {}}]})");
  Add(R"({"name": "e", "Canvas": {"sortOrder": -1}, "Image": {}})");
  Add(R"({"name": "f", "Canvas": {"sortOrder": 2}})");
  Frames(1);
  std::string names;
  for (const Overlay::Item& item : Slot<Overlay>().Items()) names += item.widget->GetNode().Name() + " ";
  // A node with both a Canvas and an Image yields two items, hence "e e". The nested canvas b
  // lifts its child c along with it, past d, and b precedes f at the same order 2 because it comes
  // first in the tree.
  EXPECT_EQ(names, "e e canvas a d b c f ");
}

TEST_F(LayoutTest, OpaqueRectanglesThatFillTheScreenBetweenThemHideTheWorld) {
  // One translucent colour, one rounded corner, one uncovered row or one faded group is enough to
  // leave the world visible. Two rectangles that meet at 0.4 of the height cover the screen
  // together, though neither does so alone.
  const std::pair<std::string, bool> cases[] = {
      {R"({"Image": {"color": "#102030"}})", true},
      {R"({"Image": {"color": "#102030F0"}})", false},
      {R"({"Image": {"color": "#102030", "radius": 8}})", false},
      {R"({"Image": {"color": "#102030"}, "RectTransform": {"margin": [0, 0, 0, 1]}})", false},
      {R"({"children": [{"Image": {"color": "#102030"}, "RectTransform": {"anchor": [0, 0, 1, 0.4]}},
                        {"Image": {"color": "#102030"}, "RectTransform": {"anchor": [0, 0.4, 1, 1]}}]})",
       true},
      {R"({"Image": {"color": "#102030"}, "CanvasGroup": {"alpha": 0.5}})", false},
  };
  for (const auto& [json, hides] : cases) {
    Node& cover = test::Spawn(json, &_canvas);
    Frames(1);
    EXPECT_EQ(Slot<Overlay>().HidesScreen(), hides) << json;
    cover.Destroy();
    // Lets the destroyed cover leave the overlay before the next case is laid out.
    Frames(1);
  }
}

TEST_F(LayoutTest, ARowSharesOutWhatIsLeftAndSkipsWhatIsOff) {
  Add(R"({"RectTransform": {"anchor": "bottom-left", "size": [1000, 100]}, "RowLayout": {"padding": 10, "spacing": 20},
          "children": [{"name": "back", "Image": {}, "LayoutItem": {"ignore": true}},
                       {"name": "fixed", "RectTransform": {"size": 40}},
                       {"name": "off", "active": false, "RectTransform": {"size": 40}},
                       {"name": "one", "Image": {}},
                       {"name": "two", "LayoutItem": {"grow": 2}}]})");
  Frames(1);
  // The ignored item takes no share of the row and no padding, and keeps filling its parent.
  EXPECT_EQ(Pixels("back"), (std::array{0, 0, 1000, 100}));
  EXPECT_EQ(Pixels("fixed"), (std::array{10, 30, 50, 70}));
  // The inactive child costs neither width nor spacing. What is left is 1000 - 2 * 10 - 40 - 2 *
  // 20 = 900, shared 1 to 2, so this item gets 300 and the next 600.
  EXPECT_EQ(Pixels("one"), (std::array{70, 10, 370, 90}));
  EXPECT_EQ(Pixels("two"), (std::array{390, 10, 990, 90}));
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentInOneRebuild) {
  RectTransform& card = Add(R"({
    "RectTransform": {"anchor": "top-left", "size": [340, 0]}, "ColumnLayout": {"padding": 10},
    "ContentFitter": {"height": true}, "children": [
      {"name": "text", "Label": {"text": "word", "size": 40}},
      {"GridLayout": {"cellSize": 100, "spacing": 10}, "children": [{"name": "cell", "repeat": {"count": 4}}]}]})");
  RebuildLayout(card.GetNode());
  const int line = Pixels("text")[3] - Pixels("text")[1];
  // The column is 340 - 2 * 10 = 320 wide, exactly three cells of 100 with two gaps of 10. Four
  // cells therefore need two rows, 100 + 10 + 100 = 210 high.
  EXPECT_EQ(card.Size().y, 10 + line + 210 + 10);
  EXPECT_EQ(Pixels("cell2"), (std::array{230, 970 - line, 330, 1070 - line}));
  EXPECT_EQ(Pixels("cell3"), (std::array{10, 860 - line, 110, 960 - line}));

  Label& label = *card.GetNode().GetComponentInChildren<Label>();
  // Changing the text signals that the layout is out of date, and the handler rebuilds the card
  // within SetText, so the checks below need no frame.
  label.onLayoutDirty.Subscribe(&card, [&] { RebuildLayout(card.GetNode()); });
  label.SetText("words that need more than a line");
  EXPECT_NEAR(card.Size().y, 10 + 2 * line + 210 + 10, 1);
  EXPECT_TRUE(label.Fits());
}

}  // namespace
}  // namespace engine
