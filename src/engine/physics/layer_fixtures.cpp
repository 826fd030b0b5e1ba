#include "engine/physics/layer_fixtures.h"

#include <bit>

#include "engine/physics/solver.h"

namespace engine {
namespace {

/// Far more than the solver's rounding, wherever a box may be, and far less than a fixture's size.
constexpr float kMargin = 0.05f;

int LayerOf(const b2Fixture& fixture) { return std::countr_zero(fixture.GetFilterData().categoryBits); }

}  // namespace

void LayerFixtures::Add(b2Fixture& fixture) {
  const int layer = LayerOf(fixture);
  _byLayer[layer].push_back(&fixture);
  _boxCounts[layer] += fixture.GetShape()->GetChildCount();
}

void LayerFixtures::Remove(b2Fixture& fixture) {
  const int layer = LayerOf(fixture);
  std::erase(_byLayer[layer], &fixture);
  _boxCounts[layer] -= fixture.GetShape()->GetChildCount();
}

bool LayerFixtures::MayMeet(LayerMask layers, const b2AABB& bounds) const {
  int looks = 0;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (layers.bits >> layer & 1) looks += _boxCounts[layer];
  }
  if (looks > kMostLooks) return true;
  b2AABB near = bounds;
  near.lowerBound -= b2Vec2(kMargin, kMargin);
  near.upperBound += b2Vec2(kMargin, kMargin);
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (!(layers.bits >> layer & 1)) continue;
    for (const b2Fixture* fixture : _byLayer[layer]) {
      for (int child = 0, children = fixture->GetShape()->GetChildCount(); child < children; ++child) {
        // The box that the solver keeps for a child holds the child as it is placed now.
        if (b2TestOverlap(fixture->GetAABB(child), near)) return true;
      }
    }
  }
  return false;
}

}  // namespace engine
