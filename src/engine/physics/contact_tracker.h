#pragma once

#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/solver.h"

namespace engine {

/// Gathers the solver's contacts during a step, and reports them afterwards, once per pair of colliders.
///
/// What skips along a surface, leaving it for moments and grazing it again, makes one contact and not a series of hits.
///
/// Two bodies that are set down inside each other, as a rider and a vehicle easily are in two dimensions, pass through
/// each other until they have come clear, instead of being thrown apart.
class ContactTracker : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

  void Report();

 private:
  /// As the pair's first collider sees it.
  struct Measure {
    glm::vec2 relativeVelocity{0};
    std::vector<ContactPoint> points;
    float depth = 0;
  };
  struct Touch {
    ColliderPair pair;
    std::vector<b2Contact*> contacts;  ///< Between the pieces of the two colliders.
    std::optional<Measure> impact;     ///< Until the beginning has been reported.
    int stepsApart = 0;
    bool hasBegun = false;  ///< As far as the listeners know.
    bool isPassingThrough = false;
    bool isWatched = false;  ///< By someone who wants to hear of every step that it lasts.
  };
  using Hook = void (Component::*)(const Collision&);
  struct Notice {
    Hook hook;
    ColliderPair pair;
    Measure measure;
  };

  static uint64_t KeyOf(b2Contact& contact);
  static Touch Begin(b2Contact& contact);
  static void AddToMeasure(b2Contact& contact, const ColliderPair& pair, Measure& measure);
  static bool IsOver(const Touch& touch);
  static void Collect(Touch& touch, std::vector<Notice>& notices);
  static void Deliver(Notice& notice);

  std::map<uint64_t, Touch> _touches;
  int _passingCount = 0;
};

}  // namespace engine
