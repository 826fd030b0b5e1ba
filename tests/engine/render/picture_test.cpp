/*
 * Checks Picture's PNG round trip, its refusal of bad input, and its scaling and copying. The
 * pictures are a few pixels in size, so results can be worked out by hand.
 */
#include "engine/render/picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {
namespace {

TEST(Picture, SurvivesPng) {
  Picture picture({3, 2}, {10, 20, 30, 255});
  picture.At(2, 1) = {200, 100, 50, 128};

  const std::optional<Picture> decoded = Picture::DecodePng(picture.EncodePng());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Size(), glm::ivec2(3, 2));
  EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
}

TEST(Picture, RefusesWhatIsCutShortOrTooLarge) {
  const std::vector<std::uint8_t> png = Picture({8, 8}).EncodePng();
  // A PNG's width and height end at byte 24 and its header chunk at byte 33, so 23 cuts into the
  // size and 40 comes after the header.
  for (const std::size_t length : {0, 10, 23, 40}) EXPECT_FALSE(Picture::DecodePng({png.data(), length})) << length;

  const std::vector<std::uint8_t> wide = Picture({Picture::kMaxDecodedSide + 1, 1}).EncodePng();
  EXPECT_FALSE(Picture::DecodePng(wide));
  EXPECT_FALSE(Sprite::FromPng(wide));
}

TEST(Picture, ScalesWithoutDarkeningEdgesAndBlitsWithinItsBounds) {
  Picture half({2, 2});
  half.At(0, 0) = half.At(0, 1) = {255, 200, 0, 255};
  // Two of four pixels are opaque, so alpha is 127.5, rounded to 128. Colours are weighted by
  // alpha; a plain average would darken them to 128, 100, 0.
  EXPECT_EQ(half.Scaled({1, 1}).At(0, 0), (Pixel{255, 200, 0, 128}));

  Picture sheet({2, 2});
  // Only the pixel at 0, 1 lands inside, at 1, 0; the second copy misses the sheet altogether.
  sheet.Blit(half, {1, -1});
  sheet.Blit(half, {5, 0});
  EXPECT_EQ(std::ranges::count(sheet.Pixels(), half.At(0, 0)), 1);
  EXPECT_EQ(sheet.At(1, 0), half.At(0, 0));
}

}  // namespace
}  // namespace engine
