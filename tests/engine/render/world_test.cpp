/*
 * Draws small scenes through the main camera and checks single pixels, the bounds of what was
 * drawn, and triangle counts. The fixture spawns the camera first, so a test adds its nodes and
 * calls View(), which renders afresh and shows what changed since the last call. LastDrawStats()
 * is read after a View(), as it tells of the latest drawing. The particle tests also let time pass
 * and count what is alive.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_stats.h"
#include "engine/render/grid_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/pictures.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using test::InkBounds;
using test::PixelAt;
using test::Spawn;

/// The view is ten pixels to the unit, with the point (10, 0) in its centre.
class WorldDrawingTest : public test::SceneTest {
 protected:
  WorldDrawingTest() {
    Spawn(R"({"position": [10, 0], "Camera": {"orthographicSize": 5, "backgroundColor": "#00000000"}})");
  }

  static Picture View() { return Camera::Main()->Render({200, 100}); }
};

TEST_F(WorldDrawingTest, ASpriteSitsOnItsPivotAndFollowsItsNode) {
  Spawn(R"({"position": [12, 1], "angle": 90, "scale": 2, "SpriteRenderer": {"sprite": "Fixtures/Flag"}})");
  // The node is 2 units right of the centre, at pixel 100 + 2 * 10 = 120 across, which is the
  // box's right edge.
  EXPECT_EQ(InkBounds(View()), (Rect{{100, 56}, {120, 96}}));
}

TEST_F(WorldDrawingTest, NearerAndLaterThingsCoverOthersAndWhatIsOffOrOutOfViewCostsNothing) {
  Spawn(R"({"position": [10, 0, -1], "ShapeRenderer": {"shape": "box 1 1", "color": "#FF0000"}})");
  Spawn(R"({"position": [10, 0], "ShapeRenderer": {"shape": "box 6 6", "color": "#00FF00"}})");
  Node& later = Spawn(R"({"position": [10, 0], "ShapeRenderer": {"shape": "box 3 3", "color": "#0000FF"}})");
  const Picture all = View();
  // The boxes reach 5, 15 and 30 pixels from the centre. Red wins at 100 by its lower z although
  // it was spawned first, blue wins at 110 by coming after green at the same z, and 125 is reached
  // by green alone.
  EXPECT_EQ(PixelAt(all, {100, 50}).r, 255);
  EXPECT_EQ(PixelAt(all, {110, 50}).b, 255);
  EXPECT_EQ(PixelAt(all, {125, 50}).g, 255);

  later.SetActive(false);
  EXPECT_EQ(PixelAt(View(), {110, 50}).g, 255);
  // Taken with the blue box already hidden, so that the next count could differ only by the box at
  // x = 30. That one begins at 27, beyond the view's right end at 20.
  const int triangles = LastDrawStats().triangles;
  Spawn(R"({"position": [30, 0], "ShapeRenderer": {"shape": "box 6 6"}})");
  View();
  EXPECT_EQ(LastDrawStats().triangles, triangles);
}

TEST_F(WorldDrawingTest, OfALongOutlineOnlyWhatReachesIntoTheViewIsSent) {
  // A band far wider than the view, whose inside is filled by triangles between its two far ends.
  Spawn(R"({"ShapeRenderer": {"shape": "M -100 -1 *100( l 1 0.01 l 1 -0.01 ) V 1 H -100", "color": "#00FF00",
                               "edgeWidth": 0.5, "edgeColor": "#FF0000"}})");
  // The view is now 400 units high and 800 wide and holds the whole band. At size 5 it shows 20 of
  // the band's 200 units.
  Camera::Main()->SetOrthographicSize(200);
  View();
  const int whole = LastDrawStats().triangles;

  Camera::Main()->SetOrthographicSize(5);
  const Picture part = View();
  EXPECT_LT(LastDrawStats().triangles, whole / 4);
  EXPECT_EQ(InkBounds(part), (Rect{{0, 40}, {200, 61}}));
  for (const float x : {0.5f, 100.f, 199.5f}) {
    EXPECT_EQ(PixelAt(part, {x, 50}).g, 255) << x;
    for (const float y : {41, 58}) EXPECT_EQ(PixelAt(part, {x, y}).r, 255) << x << ", " << y;
  }
}

TEST_F(WorldDrawingTest, AnEdgeAndASpriteFollowTheirNodeShapeAndSize) {
  Node& node = Spawn(R"({"position": [10, 0], "ShapeRenderer": {"shape": "box 4 4", "color": "#00FF00",
                                                               "edgeWidth": 0.5, "edgeColor": "#FF0000"}})");
  auto& renderer = node.RequireComponent<ShapeRenderer>();
  // The box spans pixels 80 to 120 with an edge 5 pixels wide, so 82 is on the edge. The move
  // takes that side to 100, and the wider shape brings it back to 90.
  EXPECT_EQ(PixelAt(View(), {82, 50}).r, 255);
  node.SetLocalPosition(glm::vec2(12, 0));
  const Picture moved = View();
  EXPECT_EQ(PixelAt(moved, {82, 50}).a, 0);
  EXPECT_EQ(PixelAt(moved, {102, 50}).r, 255);
  renderer.SetShape(Shape::Load("box 6 4"));
  EXPECT_EQ(PixelAt(View(), {92, 50}).r, 255);
  node.SetActive(false);

  auto& sprite = Spawn(R"({"position": [10, 0], "SpriteRenderer": {"sprite": "Fixtures/Flag"}})")
                     .RequireComponent<SpriteRenderer>();
  const Rect natural = InkBounds(View());
  sprite.SetSize(sprite.Size() * 2.f);
  const glm::vec2 pivot(100, 50);
  EXPECT_EQ(InkBounds(View()), (Rect{pivot + (natural.min - pivot) * 2.f, pivot + (natural.max - pivot) * 2.f}));
}

TEST_F(WorldDrawingTest, AGridRulesTheWholeViewUnlessItIsTooFine) {
  auto& grid = Spawn(R"({"position": [101, 0], "GridRenderer": {"cellSize": 3, "lineWidth": 2}})")
                   .RequireComponent<GridRenderer>();
  const Picture ruled = View();
  // Lines stand at 101 plus multiples of 3, among them 2, 11 and 17, which are pixels 20, 110 and
  // 170. The point (125, 65) is the middle of a cell.
  for (const float x : {20, 110, 170}) EXPECT_EQ(PixelAt(ruled, {x, 65}).a, 255) << x;
  EXPECT_EQ(PixelAt(ruled, {125, 80}).a, 255);
  EXPECT_EQ(PixelAt(ruled, {125, 65}).a, 0);

  grid.SetCellSize(0);
  EXPECT_EQ(test::Coverage(View()), 0);
}

TEST_F(WorldDrawingTest, ParticlesStayInTheWorldDieOutAndLeaveTheRunsRandomNumbersAlone) {
  Node& emitter = Spawn(R"({"position": [10, 0], "angle": -90, "ParticleSystem": {"spread": 0, "startSpeed": 10,
      "speedVariation": 0, "lifetimeVariation": 0, "startSize": 1, "maxParticles": 5}})");
  auto& particles = emitter.RequireComponent<ParticleSystem>();
  RandomStream untouched = Random();
  particles.Emit(50);
  EXPECT_EQ(particles.ParticleCount(), 5);
  EXPECT_EQ(Random().Bits(), untouched.Bits());

  emitter.SetPosition(glm::vec2(500, 500));
  Wait(0.5);
  // Half a second at speed 10 is 5 units, so the particles are 50 pixels from where they were
  // emitted, although the emitter has gone far away.
  EXPECT_LT(glm::distance(InkBounds(View()).Center(), {150, 50}), 2);
  Wait(0.6);
  EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(WorldDrawingTest, AnEmissionKeepsItsRateAndDurationAndReachesTheSystemsBelow) {
  Node& blast = Spawn(R"({"ParticleSystem": {"burst": 3, "rate": 20, "duration": 0.5, "startLifetime": 100},
      "children": [{"name": "smoke", "ParticleSystem": {"rate": 20, "loop": true, "startLifetime": 100}}]})");
  auto& fire = blast.RequireComponent<ParticleSystem>();
  auto& smoke = blast.Find("smoke")->RequireComponent<ParticleSystem>();
  fire.Play();
  Wait(2);
  // The burst of 3 and half a second at 20 make 13. The looping child, started by its parent's
  // Play(), has made 2 * 20 = 40, and the long lifetime lets none die meanwhile.
  EXPECT_NEAR(fire.ParticleCount(), 13, 1);
  EXPECT_NEAR(smoke.ParticleCount(), 40, 1);

  fire.Stop();
  fire.Clear();
  Wait(1);
  EXPECT_EQ(smoke.ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
