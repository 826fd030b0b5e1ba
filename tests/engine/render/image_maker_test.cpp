/*
 * Checks that ImageMaker makes requested images on other threads, once for each pending key, and
 * lets the caller wait for urgent ones up to a deadline. Latches inside the jobs hold them back,
 * so the tests decide what is unfinished at a given moment. The jobs refer to locals declared
 * after the maker, which are destroyed before it, so a test has to see its jobs finished before it
 * ends.
 */
#include "engine/render/device/image_maker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Priority = ImageMaker::Priority;

// The side ends up in covered, which lets a test tell whose image came back.
AtlasImage Blank(int side) { return {.picture = Picture(glm::ivec2(side)), .covered = glm::vec2(side)}; }

std::vector<std::uint64_t> Variants(const std::vector<std::pair<AtlasKey, AtlasImage>>& made) {
  std::vector<std::uint64_t> variants;
  for (const auto& [key, image] : made) variants.push_back(key.variant);
  return variants;
}

TEST(ImageMakerTest, MakesEachImageOnceAndWaitsOnlyForTheUrgentOnes) {
  ImageMaker maker;
  std::atomic<int> made = 0;
  const auto makeUrgent = [&] {
    maker.Request(
        {nullptr, 2},
        [&] {
          ++made;
          return Blank(3);
        },
        Priority::Urgent);
  };
  // Three requests with the same key, 2, must lead to a single run of the job.
  for (int again = 0; again < 3; ++again) makeUrgent();
  std::latch pictureMayEnd(1);
  maker.Request(
      {nullptr, 1},
      [&] {
        // The latch opens only after both waits below, so a wait that included this job would last
        // until its deadline.
        pictureMayEnd.wait();  // A picture that takes as long as it likes.
        return Blank(2);
      },
      Priority::Later);
  EXPECT_TRUE(maker.AwaitUrgent(ImageMaker::Clock::now() + 10s));
  EXPECT_EQ(made, 1);
  const auto urgent = maker.TakeMade();
  ASSERT_EQ(Variants(urgent), std::vector<std::uint64_t>{2});
  EXPECT_EQ(urgent[0].second.covered, glm::vec2(3));
  EXPECT_TRUE(urgent[0].second.hasMargin);  // Made ready for the atlas.

  // Nothing urgent is left, so the picture is not waited for.
  const auto start = ImageMaker::Clock::now();
  EXPECT_FALSE(maker.AwaitUrgent(start + 10s));
  // Half the deadline is enough to tell an immediate return from one that ran out of time.
  EXPECT_LT(ImageMaker::Clock::now() - start, 5s);
  pictureMayEnd.count_down();
  while (maker.TakeMade().empty()) std::this_thread::sleep_for(1ms);
  // Once taken, an image may be asked for again.
  makeUrgent();
  // Also keeps the test from ending while the job still uses made.
  maker.AwaitUrgent(ImageMaker::Clock::now() + 10s);
  EXPECT_EQ(made, 2);
}

TEST(ImageMakerTest, GivesUpWaitingAtTheDeadlineAndTakesAFailureForAnEmptyImage) {
  ImageMaker maker;
  std::latch mayEnd(1);
  maker.Request(
      {nullptr, 1},
      [&] {
        mayEnd.wait();
        return Blank(2);
      },
      Priority::Urgent);
  // The exception must not leave the worker's job unanswered: an image with an empty picture comes
  // back under key 2.
  maker.Request(
      {nullptr, 2}, []() -> AtlasImage { throw std::bad_alloc(); }, Priority::Later);
  const auto start = ImageMaker::Clock::now();
  maker.AwaitUrgent(start + 20ms);
  EXPECT_GE(ImageMaker::Clock::now() - start, 20ms);
  mayEnd.count_down();
  EXPECT_TRUE(maker.AwaitUrgent(ImageMaker::Clock::now() + 10s));
  std::vector<std::pair<AtlasKey, AtlasImage>> made;
  // The two images may come in separate batches and in either order, so they are gathered first
  // and sorted by variant.
  while (made.size() < 2) {
    for (auto& each : maker.TakeMade()) made.push_back(std::move(each));
  }
  std::ranges::sort(made, {}, [](const auto& each) { return each.first.variant; });
  EXPECT_EQ(made[0].second.covered, glm::vec2(2));
  EXPECT_TRUE(made[1].second.picture.Empty());
}

TEST(ImageMakerTest, PicturesAreMadeOneAtATime) {
  ImageMaker maker;
  std::atomic<int> making = 0;
  std::atomic<int> most = 0;
  for (std::uint64_t i = 0; i < 6; ++i) {
    // The keys differ, or the requests would be merged into one.
    maker.Request(
        {nullptr, i},
        [&] {
          most = std::max(most.load(), ++making);
          // Stays inside for a while, so that two jobs running at once would overlap and raise
          // most to 2.
          std::this_thread::sleep_for(2ms);
          --making;
          return Blank(1);
        },
        Priority::Later);
  }
  std::size_t made = 0;
  while (made < 6) made += maker.TakeMade().size();
  EXPECT_EQ(most, 1);
}

}  // namespace
}  // namespace engine
