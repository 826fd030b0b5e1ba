/*
 * Works out which colliders are in which triggers and reports the changes between steps. Find
 * fills _found from shape queries and from sweeps of fast bodies, then sorts it and removes
 * repeated pairs. Report compares it with _reported, calls the hooks and swaps the lists, so Find
 * has to run before each Report.
 */
#include "engine/physics/trigger_tracker.h"

#include "engine/physics/layers.h"
#include "engine/physics/solver.h"

namespace engine {
namespace {

constexpr float kFarInOneStep = 1;  ///< Units: a body that moves farther in a step is swept for triggers.

void Deliver(void (Component::*hook)(Collider&), const ColliderPair& pair) {
  if (pair.first && pair.second) pair.first->Notify(hook, *pair.second);
  // Checked again because the first hook may have destroyed either collider.
  if (pair.first && pair.second) pair.second->Notify(hook, *pair.first);
}

}  // namespace

void TriggerTracker::Add(Collider& trigger) {
  // The partner mask is worked out once, so a later change of the node's layer takes effect here
  // when the trigger is added again.
  _triggers[trigger._id] = {&trigger, PhysicsSettings::Get().Partners(trigger.GetNode().Layer()).bits};
}

void TriggerTracker::Find(const b2World& solver, const std::vector<Ref<Body>>& bodies) {
  // Cleared even when there are no triggers, so that Report still sends the exits for earlier
  // overlaps.
  _found.clear();
  if (_triggers.empty()) return;
  for (const auto& entry : _triggers) {
    const Trigger& trigger = entry.second;
    for (b2Fixture* fixture : trigger.collider->_fixtures) {
      ForEachOverlap(
          solver, *fixture->GetShape(), fixture->GetBody()->GetTransform(),
          [&](const b2Fixture& other) { return Notices(trigger, other); },
          [&](b2Fixture& other) { Note(trigger, other); });
    }
  }
  for (const Body* body : bodies) {
    if (glm::distance(body->_previous.position, body->_current.position) > kFarInOneStep) Sweep(*body);
  }
  // Several fixtures, edges or a sweep can note the same pair. Sorting brings repeats together for
  // unique and allows the binary search in Report.
  std::ranges::sort(_found, {}, &Overlap::key);
  _found.erase(std::ranges::unique(_found, {}, &Overlap::key).begin(), _found.end());
}

void TriggerTracker::Report() {
  const auto isIn = [](const std::vector<Overlap>& list, const Overlap& overlap) {
    return std::ranges::binary_search(list, overlap.key, {}, &Overlap::key);
  };
  // If A and B were reported and B and C are found now, A gets an exit, B a stay, and C an enter
  // followed by a stay.
  for (const Overlap& overlap : _reported) {
    if (!isIn(_found, overlap)) Deliver(&Component::OnTriggerExit, overlap.pair);
  }
  for (const Overlap& overlap : _found) {
    if (!isIn(_reported, overlap)) Deliver(&Component::OnTriggerEnter, overlap.pair);
    Deliver(&Component::OnTriggerStay, overlap.pair);
  }
  _reported.swap(_found);
}

bool TriggerTracker::Notices(const Trigger& trigger, const b2Fixture& other) {
  // Colliders on the trigger's own body are not noticed.
  return other.GetBody() != trigger.collider->_solverBody && (other.GetFilterData().categoryBits & trigger.partners);
}

void TriggerTracker::Note(const Trigger& trigger, b2Fixture& other) {
  _found.push_back({ColliderPair::Key(*trigger.collider, ColliderOf(other)), {*trigger.collider, ColliderOf(other)}});
}

void TriggerTracker::Sweep(const Body& body) {
  // Each trigger is asked on its own: there are few of them, and a cast through the whole world meets far more.
  const glm::vec2 from = body._previous.position;
  const glm::vec2 to = body._current.position;
  for (const auto& entry : _triggers) {
    const Trigger& trigger = entry.second;
    // Follows the line of the body's position, not its outline.
    if (std::ranges::none_of(trigger.collider->_fixtures, [&](const b2Fixture* own) { return Enters(*own, from, to); }))
      continue;
    for (const Collider* own : body._colliders) {
      // One fixture is enough to name its collider; a collider without fixtures is passed over.
      if (!own->_fixtures.empty() && Notices(trigger, *own->_fixtures.front())) Note(trigger, *own->_fixtures.front());
    }
  }
}

}  // namespace engine
