/*
 * Checks two pieces of pure layout arithmetic, with no scene: pushing a box out from under panels,
 * and choosing a camera view for a level's props. Both take plain rectangles and return a place or
 * a view, so the expected values can be worked out by hand. The y axis points up.
 */
#include <gmock/gmock.h>

#include "framework/utilities/clear_place.h"
#include "gameplay/level/props_view.h"

namespace gameplay {
namespace {

using engine::Rect;

constexpr Rect kScreen{{0, 0}, {1280, 720}};
constexpr Rect kDrawer{{20, 0}, {1260, 190}};  // Along the bottom.
constexpr Rect kCard{{320, 260}, {960, 460}};  // In the middle.
constexpr Rect kSidePanel{{100, 40}, {700, 680}};

TEST(NearestClearPlace, MovesABoxTheLeastWayOutFromUnderPanelsAndOffTheEdges) {
  struct Case {
    const char* what;
    glm::vec2 point;
    glm::vec2 halfSize;
    std::vector<Rect> covers;
    glm::vec2 place;
  };
  // The box's centre must stay half its size away from panels and edges. Under the card from (900,
  // 360), going right needs 960 + 40 = 1000, a move of 100, while up or down needs 140. Between
  // drawer and side panel, x is 100 - 50 = 50 and y is 190 + 50 = 240. The wide box would need 700
  // + 400 + 400 = 1500 of the 1280 available; at half size its centre lands at 700 + 200 = 900.
  // With no room the point comes back unchanged.
  const std::vector<Case> cases = {
      {"clear already", {640, 400}, {50, 50}, {kDrawer}, {640, 400}},
      {"half under the drawer", {640, 200}, {50, 50}, {kDrawer}, {640, 240}},
      {"under the card, nearer its bottom", {640, 300}, {40, 40}, {kCard}, {640, 220}},
      {"under the card, nearer its right", {900, 360}, {40, 40}, {kCard}, {1000, 360}},
      {"past the right edge", {1270, 400}, {50, 50}, {}, {1230, 400}},
      {"into the corner that the two leave", {300, 150}, {50, 50}, {kDrawer, kSidePanel}, {50, 240}},
      {"only a box of half the size fits beside the panel", {650, 360}, {400, 100}, {kSidePanel}, {900, 360}},
      {"no room at all", {640, 360}, {50, 50}, {kScreen.Grown(10)}, {640, 360}},
  };
  for (const Case& each : cases) {
    const glm::vec2 place = framework::NearestClearPlace(each.point, each.halfSize, kScreen, each.covers);
    EXPECT_NEAR(place.x, each.place.x, 0.01) << each.what;
    EXPECT_NEAR(place.y, each.place.y, 0.01) << each.what;
  }
}

TEST(FramePropsView, IsAsWideAsTheLevelsFramingAndKeepsWhatMustBeSeenInTheFreeBand) {
  constexpr glm::vec2 kFraming{60, -40};
  constexpr float kSize = 50;
  constexpr Rect kInside{{40, -55}, {80, -25}};  // Well inside the framing.
  const auto frame = [&](const Rect& mustSee, float aspect) {
    return FramePropsView(kFraming, kSize, mustSee, aspect, 0.2f, 0.85f);
  };

  const PropsView wide = frame(kInside, 21.f / 9);
  EXPECT_EQ(wide.center, kFraming);
  // The half width stays at 50 * 16 / 9, about 88.9, so the size is about 38.1 at 21:9 and 66.7 at
  // 4:3.
  EXPECT_NEAR(wide.orthographicSize * 21 / 9, kSize * 16 / 9, 0.01) << "as wide as the framing, not wider";
  EXPECT_NEAR(frame(kInside, 4.f / 3).orthographicSize * 4 / 3, kSize * 16 / 9, 0.01);

  // A start high in the framing: the view moves up until the start is below the top band, and no further.
  const PropsView up = frame(kInside.Including(glm::vec2(20, 0)), 16.f / 9);
  EXPECT_FLOAT_EQ(up.orthographicSize, kSize);
  EXPECT_NEAR(up.center.y - up.orthographicSize + 2 * up.orthographicSize * 0.85f, 0, 0.01);
  EXPECT_LE(up.center.y - up.orthographicSize + 2 * up.orthographicSize * 0.2f, -55);

  // Too tall for the band: the view grows until it fits.
  const PropsView tall = frame({{30, -200}, {90, 10}}, 21.f / 9);
  // The band is 0.65 of the view's height, so 210 units need a size of about 161.5.
  EXPECT_NEAR(2 * tall.orthographicSize * (0.85f - 0.2f), 210, 0.01);
}

}  // namespace
}  // namespace gameplay
