#pragma once

#include <array>
#include <vector>

#include "engine/physics/layers.h"

class b2Fixture;
struct b2AABB;

namespace engine {

/// The solver's fixtures on each layer. A question about a few small layers, such as what lies between two points on
/// the ground, looks at their boxes first: when none is near, the solver's tree of everything need not be walked.
class LayerFixtures {
 public:
  void Add(b2Fixture& fixture);
  void Remove(b2Fixture& fixture);
  /// False if no fixture on `layers` can touch `bounds`. True if one may, or if the layers hold too many to look.
  bool MayMeet(LayerMask layers, const b2AABB& bounds) const;

 private:
  static constexpr int kLayerCount = 16;
  static constexpr int kMostLooks = 256;  ///< Boxes, beyond which the tree costs less than looking at each.

  std::array<std::vector<b2Fixture*>, kLayerCount> _byLayer;
  std::array<int, kLayerCount> _boxCounts{};  ///< Of the fixtures' children: an outline has one for each edge.
};

}  // namespace engine
