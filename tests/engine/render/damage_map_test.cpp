/*
 * Checks that DamageMap turns changed boxes into a short list of pixel rectangles to draw again.
 * Boxes go in through Add as a low and a high corner, while Rectangles gives x, y, width and
 * height. The helpers below work on that second form.
 */
#include "engine/render/device/damage_map.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{1280, 720};

// Counts an overlap once for each rectangle it lies in.
int AreaOf(const std::vector<PixelArea>& areas) {
  int area = 0;
  for (const PixelArea& part : areas) area += part[2] * part[3];
  return area;
}

// One rectangle must hold the whole box; two that cover it only together do not count.
bool Covers(const std::vector<PixelArea>& areas, glm::vec2 low, glm::vec2 high) {
  return std::ranges::any_of(areas, [&](const PixelArea& part) {
    return part[0] <= low.x && part[1] <= low.y && part[0] + part[2] >= high.x && part[1] + part[3] >= high.y;
  });
}

TEST(DamageMapTest, ChangesFarApartAreDrawnAgainEachInItsOwnPlace) {
  DamageMap map(kWindow);
  EXPECT_TRUE(map.Rectangles().empty());
  // A coin near the top left, and a piece of confetti near the bottom right.
  map.Add({{40, 40}, {60, 60}});
  map.Add({{1200, 650}, {1210, 655}});
  const std::vector<PixelArea> areas = map.Rectangles();
  EXPECT_EQ(areas.size(), 2);
  // The bounds asked for are one pixel wider on each side than the box that was added.
  EXPECT_TRUE(Covers(areas, {39, 39}, {61, 61}));
  EXPECT_TRUE(Covers(areas, {1199, 649}, {1211, 656}));
  EXPECT_LT(AreaOf(areas), 6 * DamageMap::kTileSide * DamageMap::kTileSide);
}

TEST(DamageMapTest, ManyScatteredChangesBecomeFewRectanglesThatCoverThemAll) {
  DamageMap map(kWindow);
  std::vector<std::pair<glm::vec2, glm::vec2>> boxes;
  for (int i = 0; i < 90; ++i) {
    // The remainders keep the boxes inside the window: corners reach at most 1259 and 699, far
    // corners 1271 and 707.
    const glm::vec2 corner((i * 397) % 1260, (i * 173) % 700);
    boxes.emplace_back(corner, corner + glm::vec2(12, 8));
    map.Add({boxes.back().first, boxes.back().second});
  }
  // The window's edge is where a part ends, even where a tile reaches past it.
  map.Add({{1270, 710}, {1290, 730}});
  const std::vector<PixelArea> areas = map.Rectangles();
  EXPECT_LE(areas.size(), DamageMap::kMostRectangles);
  for (const auto& [low, high] : boxes) EXPECT_TRUE(Covers(areas, low, high)) << low.x << ", " << low.y;
  EXPECT_TRUE(Covers(areas, {1270, 710}, kWindow));
  for (const PixelArea& part : areas) {
    EXPECT_LE(part[0] + part[2], kWindow.x);
    EXPECT_LE(part[1] + part[3], kWindow.y);
  }
}

TEST(DamageMapTest, TellsHowMuchOfTheWholeChanged) {
  DamageMap map(kWindow);
  map.Add({{0, 0}, {639, 719}});
  // The tolerance leaves room for rounding up to whole tiles: 0.05 of the width is 64 pixels.
  EXPECT_NEAR(map.MarkedShare(), 0.5, 0.05);
  map.Add({{5, 5}, {4, 4}});  // Empty: nothing.
  map.Add({{0, 0}, glm::vec2(kWindow)});
  EXPECT_EQ(map.MarkedShare(), 1);
  EXPECT_EQ(map.Rectangles(), (std::vector<PixelArea>{{0, 0, kWindow.x, kWindow.y}}));
}

}  // namespace
}  // namespace engine
