/*
 * Draws shapes, sprites and text into 100 by 100 pictures and checks the pixels, and in some tests
 * the draw statistics too. Paint runs a drawing function through Capture; helpers then measure the
 * ink's bounds, its covered area or single pixels. LastDrawStats speaks of the latest capture
 * only, so it has to be read before the next Paint. The y axis points up: text aligned to the top
 * ends near 100.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/polygon.h"
#include "engine/core/slot.h"
#include "engine/render/capture.h"
#include "engine/render/draw_shapes.h"
#include "engine/render/draw_sprites.h"
#include "engine/render/draw_stats.h"
#include "engine/render/text/text_layout.h"
#include "support/partial_run.h"
#include "support/pictures.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using test::Coverage;
using test::InkBounds;
using test::PixelAt;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Rect kAll{{0, 0}, {100, 100}};

class PainterTest : public testing::Test {
 protected:
  // The members are built before this body, so the parts named in _run are already running when
  // the assets are added.
  PainterTest() { test::AddTestAssets(); }

  static Picture Paint(const std::function<void(Painter&)>& draw) { return Capture({100, 100}, draw); }

  test::PartialRun _run{{"screen", "resources", "render device"}};
};

TEST_F(PainterTest, SpritesKnowTheirSizeAndPivotWithoutBeingDrawn) {
  const Sprite flag = Sprite::Load("Fixtures/Flag");
  EXPECT_EQ(flag.Name(), "Flag");
  // The box is 2 wide and 1 high and starts at -0.2, so the pivot lies a tenth of the width from
  // the left, on the lower edge.
  EXPECT_EQ(flag.WorldBounds(), (Rect{{-0.2f, 0}, {1.8f, 1}}));
  EXPECT_EQ(Sprite::Find("Fixtures/Disc").Size(), glm::vec2(100));
  // A missing sprite is an empty result for Find but an error for Load.
  EXPECT_FALSE(Sprite::Find("Fixtures/Missing"));
  EXPECT_THROW(Sprite::Load("Fixtures/Missing"), AssetError);
  EXPECT_THROW(Sprite::Load("Fixtures/Sizeless"), AssetError);
}

TEST_F(PainterTest, ShapesAndSpritesCoverTheirTrueAreaWithSmoothEdgesAndNoDarkFringe) {
  const Sprite disc = Sprite::Load("Fixtures/Disc");
  const std::vector<glm::vec2> notched = {{10, 10}, {90, 10}, {90, 90}, {50, 30}, {10, 90}};
  const struct {
    // The area is what the shape covers by geometry. The ring is pi * (50² - 40²), and the sector
    // is 0.7 of a disc of radius 50. In the sliced case borders of 50 shrink by 0.4 to 20, which
    // leaves four quarter discs of radius 20, pi * 400, and 10000 - 4 * 400 = 8400 of full cover.
    // The mirrored square is 6 * 10 on a side, and its negative scale turns the order of its
    // corners round.
    const char* name;
    std::function<void(Painter&)> draw;
    float area;
  } cases[] = {
      {"circle",
       [](Painter& p) {
         FillCircle(p, {50, 50}, 40, kWhite);
       },
       kPi * 1600},
      {"ring", [](Painter& p) { StrokeRoundedRect(p, kAll, 50, 10, kWhite); }, kPi * 900},
      // A polygon is grown by half a pixel along its outline of 384.
      {"concave", [&](Painter& p) { FillPolygon(p, notched, kWhite, Triangulate(notched)); }, 4000 + 192},
      {"sprite", [&](Painter& p) { DrawSprite(p, disc, kAll.Grown(-10), kWhite); }, kPi * 1600},
      {"sliced",
       [&](Painter& p) {
         DrawSliced(p, disc, kAll, {50, 50, 50, 50}, kWhite, 0.4f);
       },
       8400 + kPi * 400},
      {"sector",
       [&](Painter& p) {
         DrawFilled(p, disc, kAll, {FillMethod::Radial, 0.7f}, kWhite);
       },
       kPi * 1750},
      {"mirrored",
       [](Painter& p) {
         p.SetTransform(Transform::From({50, 50}, 30, {-10, 10}));
         FillRect(p, {{-3, -3}, {3, 3}}, kWhite);
       },
       3600},
  };
  for (const auto& each : cases) {
    const Picture picture = Paint(each.draw);
    EXPECT_NEAR(Coverage(picture), each.area, each.area * 0.01f) << each.name;
    // Smooth edges show as many partly covered pixels, and those must still be white: a lower red
    // would mean that the empty background had been mixed into the colour.
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p.a > 40 && p.a < 215; }), 50) << each.name;
    EXPECT_EQ(std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p.a > 40 && p.r < 245; }), 0) << each.name;
  }
}

TEST_F(PainterTest, ARoundedBoxDrawnAgainFollowsItsNewPlaceSizeRadiusAndScale) {
  const Rect area{{10, 10}, {50, 40}};
  const auto box = [&](const Transform& toPixels, const Rect& drawn, float radius) {
    return Paint([&](Painter& p) {
      p.SetTransform(toPixels);
      FillRoundedRect(p, drawn, radius, kWhite);
    });
  };
  const Picture first = box({}, area, 8);
  // Each case changes one thing against the first box, so a shape wrongly reused from it would
  // have the wrong ink. Moved by 20, 30, the box from 10, 10 to 50, 40 has to reach from 30, 40 to
  // 70, 70.
  const struct {
    Transform toPixels;
    Rect drawn;
    Rect ink;
  } cases[] = {
      {Transform::From({20, 30}), area, {{30, 40}, {70, 70}}},
      {{}, area.Grown(5), area.Grown(5)},
      {Transform::From({0, 0}, 0, glm::vec2(2)), area, {{20, 20}, {100, 80}}},
  };
  for (const auto& each : cases) EXPECT_EQ(InkBounds(box(each.toPixels, each.drawn, 8)), each.ink);
  EXPECT_TRUE(std::ranges::equal(box({}, area, 8).Pixels(), first.Pixels()));
  // Rounding takes (4 - pi) * r² off a box: about 55 at radius 8 and 3 at radius 2, a difference
  // well above 30.
  EXPECT_GT(Coverage(box({}, area, 2)), Coverage(first) + 30);  // Corners of a smaller radius cover more.
}

TEST_F(PainterTest, PartlyFilledSpritesGrowFromTheRightSide) {
  const Sprite flag = Sprite::Load("Fixtures/Flag");
  // The third value of Fill turns the direction round. A vertical half then lies at the top, and a
  // radial quarter spreads from the top to the left instead of to the right.
  const std::pair<Fill, Rect> cases[] = {
      {{FillMethod::Horizontal, 0.5f}, {{0, 0}, {50, 100}}},
      {{FillMethod::Vertical, 0.5f, true}, {{0, 50}, {100, 100}}},
      {{FillMethod::Radial, 0.25f}, {{50, 50}, {100, 100}}},
      {{FillMethod::Radial, 0.25f, true}, {{0, 50}, {50, 100}}},
  };
  for (const auto& [fill, ink] : cases) {
    const Picture picture = Paint([&, fill = fill](Painter& p) { DrawFilled(p, flag, kAll, fill, kWhite); });
    EXPECT_EQ(InkBounds(picture), ink);
    EXPECT_EQ(PixelAt(picture, {ink.Center().x, 75}), kRed);
  }
}

TEST_F(PainterTest, ClipsNestAndOnlyTheyCostDrawCalls) {
  TextLayout label;
  label.Set("Ж", {}, {100, 100});
  const Picture picture = Paint([&](Painter& p) {
    p.PushClip({{10, 10}, {60, 40}});
    // Shares nothing with the clip around it, so the white rectangle must leave no ink.
    p.PushClip({{70, 70}, {90, 90}});
    FillRect(p, kAll, kWhite);
    p.PopClip();
    // Together with the outer clip this leaves 30, 10 to 60, 40, which the flag, drawn last, fills
    // completely.
    p.PushClip({{30, 0}, {100, 100}});
    FillCircle(p, {50, 50}, 20, kWhite);
    label.Draw(p, {0, 0}, {});
    DrawSprite(p, Sprite::Load("Fixtures/Flag"), kAll, kWhite);
    p.PopClip();
    p.PopClip();
  });
  EXPECT_EQ(InkBounds(picture), (Rect{{30, 10}, {60, 40}}));
  EXPECT_EQ(PixelAt(picture, {40, 20}), kBlue);
  // The circle, the text and the sprite have to share draw calls for this limit to hold.
  EXPECT_LE(LastDrawStats().drawCalls, 2);
}

TEST_F(PainterTest, TextIsAlignedInItsBoxAndOutlinedEvenly) {
  TextLayout label;
  label.Set("<color=#FF0000>H</color>", {.size = 60, .bold = true}, {100, 100});
  const Picture plain = Paint([&](Painter& p) { label.Draw(p, {0, 0}, {}); });
  const Rect ink = InkBounds(plain);
  EXPECT_LT(glm::distance(ink.Center(), {50, 50}), 1.6f);
  // Four pixels in from the lower left corner of the ink lies the leg of the H.
  EXPECT_EQ(PixelAt(plain, ink.min + 4.f), kRed);

  const Rect outlined = InkBounds(Paint([&](Painter& p) { label.Draw(p, {0, 0}, {.outlineWidth = 5}); }));
  // An outline of 5 must move both corners out by 5; the limit is for the two errors added up.
  EXPECT_LT(glm::distance(outlined.min, ink.min - 5.f) + glm::distance(outlined.max, ink.max + 5.f), 2.1f);

  label.Set("H", {.horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Top}, {100, 100});
  // Allows for the space a font leaves above and beside a letter.
  EXPECT_LT(glm::distance(InkBounds(Paint([&](Painter& p) { label.Draw(p, {0, 0}, {}); })).max, {100, 100}), 9);
}

TEST_F(PainterTest, AFrameThatOverflowsTheAtlasIsDrawnRightAndSoonStopsRasterising) {
  std::vector<Sprite> sprites;
  for (std::uint8_t i = 0; i < 6; ++i)
    sprites.push_back(Sprite::FromPng(Picture({900, 900}, {i, 9, 9, 255}).EncodePng()));
  for (int frame = 0; frame < 4; ++frame) {
    const Picture picture = Paint([&](Painter& p) {
      // Each sprite lies 10 further right than the one before, so a strip 10 wide of every sprite
      // but the last stays uncovered. The red value is the sprite's index, so a pixel at i * 10 +
      // 5 tells whose image was really drawn there.
      for (int i = 0; i < 6; ++i) DrawSprite(p, sprites[i], {{i * 10, 0}, {i * 10 + 900, 900}}, kWhite);
    });
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PixelAt(picture, {i * 10 + 5, 50}).r, i) << frame;
  }
  // By the fourth frame the images must be found in the atlas, not made anew.
  EXPECT_EQ(LastDrawStats().rasterized, 0);
}

class FullAtlasTest : public PainterTest {
 protected:
  /// The atlas holds nine of these.
  FullAtlasTest() {
    // Two sets of seven for the turns, then twenty more that no earlier frame has drawn: 34.
    for (std::uint8_t i = 0; i < 34; ++i)
      _sprites.push_back(Sprite::FromPng(Picture({512, 512}, {i, 9, 9, 255}).EncodePng()));
  }

  /// Draws `count` of them, from `first`, and checks each; the atlas's side after.
  int Draw(int first, int count) {
    // Sprites show as strips 4 wide, with their index as the red value. The last sample must stay
    // inside the 100 pixels, so count can be 25 at most: 24 * 4 + 2 = 98.
    const Picture picture = Paint([&](Painter& p) {
      for (int i = first; i < first + count; ++i) {
        DrawSprite(p, _sprites[i], {{(i - first) * 4, 0}, {(i - first) * 4 + 512, 512}}, kWhite);
      }
    });
    for (int i = first; i < first + count; ++i) EXPECT_EQ(PixelAt(picture, {(i - first) * 4 + 2, 50}).r, i);
    return LastDrawStats().atlasSide;
  }

  std::vector<Sprite> _sprites;
};

TEST_F(FullAtlasTest, GrowsOnlyForAFrameThatCannotFitInIt) {
  // Seven and seven others, drawn by turns, fill it in one frame after another, which is no reason to grow; twenty in
  // one frame cannot be drawn otherwise.
  const int side = Draw(0, 7);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Draw(frame % 2 ? 0 : 7, 7), side) << frame;
  // Twenty exceed the nine that fit, while twice the side gives four times the room.
  EXPECT_EQ(Draw(14, 20), 2 * side);
}

TEST_F(FullAtlasTest, KeepsWhatTheFrameHasUsedAndFreesTheRest) {
  Draw(0, 7);
  // Seven are in and nine fit, so sprites 7 and 8 join 6 on the last shelf. The atlas is then
  // full, and the shelves of 0 to 5, unused in this frame, make way for 9 to 13.
  Draw(7, 7);
  Draw(7, 7);  // What the first frame made of them went when the atlas filled; the others stayed.
  EXPECT_EQ(LastDrawStats().rasterized, 0);
  Draw(6, 3);  // The first seven's last lies on a shelf with two of the others, and stayed with it.
  EXPECT_EQ(LastDrawStats().rasterized, 0);
}

TEST_F(PainterTest, ADamagedPngDrawsNothingAndIsNotKeptAlive) {
  std::vector<std::uint8_t> png = Picture({8, 8}, kRed).EncodePng();
  png.resize(40);
  Sprite sprite = Sprite::FromPng(png);
  EXPECT_EQ(Coverage(Paint([&](Painter& p) { DrawSprite(p, sprite, kAll, kWhite); })), 0);

  // A weak pointer does not keep the artwork alive, so it expires only if the sprite held the last
  // reference.
  const std::weak_ptr<const Artwork> artwork = sprite.Source();
  sprite = {};
  EXPECT_TRUE(artwork.expired());
}

}  // namespace
}  // namespace engine
