#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

bool SameBits(const b2Vec2& a, const b2Vec2& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

/// What a contact makes of a manifold: its kind, normal, reference point and points with their ids.
bool SameManifold(const b2Manifold& a, const b2Manifold& b) {
  if (a.pointCount != b.pointCount || (a.pointCount > 0 && a.type != b.type)) return false;
  if (a.pointCount > 0 && !(SameBits(a.localNormal, b.localNormal) && SameBits(a.localPoint, b.localPoint))) {
    return false;
  }
  for (int32 i = 0; i < a.pointCount; ++i) {
    if (!SameBits(a.points[i].localPoint, b.points[i].localPoint) || a.points[i].id.key != b.points[i].id.key) {
      return false;
    }
  }
  return true;
}

TEST(PolygonContact, AKeptSeparatingEdgeGivesTheManifoldOfAFullSearch) {
  b2PolygonShape shapes[3];
  shapes[0].SetAsBox(0.5f, 0.5f);
  shapes[1].SetAsBox(2, 0.25f, {0.3f, 0}, 0.4f);
  const b2Vec2 triangle[] = {{-1, -0.5f}, {1, -0.5f}, {0, 1}};
  shapes[2].Set(triangle, 3);

  // Each pair drifts and turns about, now apart and now touching, as bricks that lie near each other do.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> nudge(-0.05f, 0.05f);
  int touching = 0;
  int keptAndApart = 0;
  for (const b2PolygonShape& a : shapes) {
    for (const b2PolygonShape& b : shapes) {
      int32 separatingEdge = -1;
      b2Transform xfA({0, 0}, b2Rot(0.2f));
      b2Vec2 offset(2, 0.5f);
      float angle = 0;
      for (int step = 0; step < 3000; ++step) {
        offset += b2Vec2(nudge(random), nudge(random));
        offset *= offset.Length() > 3.5f ? 0.9f : 1;
        angle += 10 * nudge(random);
        const b2Transform xfB(offset, b2Rot(angle));
        b2Manifold full;
        b2CollidePolygons(&full, &a, xfA, &b, xfB);
        const int32 kept = separatingEdge;
        b2Manifold fast;
        b2CollidePolygons(&fast, &a, xfA, &b, xfB, &separatingEdge);
        ASSERT_TRUE(SameManifold(full, fast)) << "step " << step;
        touching += full.pointCount > 0;
        keptAndApart += kept >= 0 && kept == separatingEdge;
      }
    }
  }
  // Both ways through it were taken, many times.
  EXPECT_GT(touching, 1000);
  EXPECT_GT(keptAndApart, 1000);
}

}  // namespace
