#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider.h"

class b2World;

namespace engine {

/// Finds what is in each trigger after a step, and reports it to both sides. It uses queries, because the solver makes
/// no contacts between two things that forces do not move.
class TriggerTracker {
 public:
  void Add(Collider& trigger);
  void Remove(Collider& trigger) { _triggers.erase(trigger._id); }

  /// Also notes the triggers that a fast body went right through during the step.
  void Find(const b2World& solver, const std::vector<Ref<Body>>& bodies);
  void Report();

 private:
  struct Trigger {
    Collider* collider;
    uint16_t partners;  ///< The layers that it notices.
  };
  struct Overlap {
    uint64_t key;
    ColliderPair pair;
  };

  static bool Notices(const Trigger& trigger, const b2Fixture& other);
  /// Of a fixture that the trigger `Notices`.
  void Note(const Trigger& trigger, b2Fixture& other);
  void Sweep(const Body& body);

  std::map<uint32_t, Trigger> _triggers;
  // Both are sorted by key.
  std::vector<Overlap> _found;
  std::vector<Overlap> _reported;
};

}  // namespace engine
