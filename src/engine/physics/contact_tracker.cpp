/*
 * Turns the solver's callbacks into collision hooks, one `Touch` per pair of colliders. During a
 * step, `BeginContact` and `EndContact` only update the touches, and `PreSolve` switches off
 * contacts of pairs that pass through each other. `Report`, run after the step, turns each touch
 * into notices and then delivers them. It also counts the steps a pair has been apart, so it has
 * to run once for every step.
 */
#include "engine/physics/contact_tracker.h"

namespace engine {
namespace {

constexpr float kInsideDepth = 0.06f;  ///< Units; deeper than resting on something.
constexpr int kLongestSkip = 12;       ///< In steps.
constexpr float kGrazingSine = 0.35f;  ///< Of the steepest angle at which a body still only grazes a surface.

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
  const auto [entry, isNew] = _touches.try_emplace(KeyOf(*contact));
  Touch& touch = entry->second;
  if (isNew) touch = Begin(*contact);
  // A known pair that meets again after a counted step apart gets a new impact, which `Collect`
  // may still dismiss as grazing. Further pieces touching while the pair is together add none.
  if (touch.stepsApart > 0 && !touch.impact) touch.impact.emplace(Measure());
  touch.stepsApart = 0;
  touch.contacts.push_back(contact);
  if (!touch.impact || touch.isPassingThrough) return;

  Measure later;
  // Only the first piece to touch fills the impact. Later ones go into a scratch measure that
  // serves the depth test below.
  Measure& measure = touch.impact->points.empty() ? *touch.impact : later;
  AddToMeasure(*contact, touch.pair, measure);
  const Body* first = touch.pair.first->_body;
  const Body* second = touch.pair.second->_body;
  if (first && second && (first->_isJustPlaced || second->_isJustPlaced) && measure.depth > kInsideDepth) {
    touch.isPassingThrough = true;
    ++_passingCount;
  }
}

// The entry stays when its last contact goes, until `Report` finds it over. An entry that still
// holds a contact is not erased, so `at` finds it.
void ContactTracker::EndContact(b2Contact* contact) { std::erase(_touches.at(KeyOf(*contact)).contacts, contact); }

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  // The solver enables a contact again at each update, so this is repeated every step. The count
  // spares the lookup when no pair is passing through.
  if (_passingCount > 0 && _touches.at(KeyOf(*contact)).isPassingThrough) contact->SetEnabled(false);
}

void ContactTracker::Report() {
  // Gathered first, since listeners may end contacts.
  std::vector<Notice> notices;
  for (auto entry = _touches.begin(); entry != _touches.end();) {
    Touch& touch = entry->second;
    if (touch.contacts.empty()) ++touch.stepsApart;
    if (!touch.isPassingThrough) Collect(touch, notices);
    if (IsOver(touch) && touch.isPassingThrough) --_passingCount;
    entry = IsOver(touch) ? _touches.erase(entry) : std::next(entry);
  }
  for (Notice& notice : notices) Deliver(notice);
}

uint64_t ContactTracker::KeyOf(b2Contact& contact) {
  return ColliderPair::Key(ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB()));
}

ContactTracker::Touch ContactTracker::Begin(b2Contact& contact) {
  Touch touch{.pair = {ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB())}, .impact = Measure()};
  for (Collider* collider : {touch.pair.first, touch.pair.second}) {
    // Read only when the touch begins, so a listener added later does not change it.
    collider->ForEachListener([&](Component& each) { touch.isWatched |= each.GetType().watchesCollisionStay; });
  }
  return touch;
}

void ContactTracker::AddToMeasure(b2Contact& contact, const ColliderPair& pair, Measure& measure) {
  // The solver's normal points from A to B, and A may be either collider of the pair. The sign
  // turns speed and normal to the first collider's view.
  const float sign = &ColliderOf(*contact.GetFixtureA()) == pair.first ? 1 : -1;
  const b2Vec2 velocityA = contact.GetFixtureA()->GetBody()->GetLinearVelocity();
  measure.relativeVelocity = FromSolver(contact.GetFixtureB()->GetBody()->GetLinearVelocity() - velocityA) * sign;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
    measure.points.push_back({FromSolver(manifold.points[i]), FromSolver(manifold.normal) * -sign});
    // Separation is negative in an overlap: -0.08 gives a depth of 0.08.
    measure.depth = std::max(measure.depth, -manifold.separations[i]);
  }
}

bool ContactTracker::IsOver(const Touch& touch) {
  const bool canSkip = !touch.isPassingThrough && touch.pair.first && touch.pair.second;
  // An ordinary pair is over at the 13th report apart. One that passes through, or has lost a
  // collider, is over at the first.
  return touch.stepsApart > (canSkip ? kLongestSkip : 0);
}

void ContactTracker::Collect(Touch& touch, std::vector<Notice>& notices) {
  if (touch.impact && touch.hasBegun) {
    const glm::vec2 heading = Normalized(touch.impact->relativeVelocity);
    // The dot product is the share of the speed that goes into the surface. Moving 5 along it and
    // 1 into it gives about 0.2 and is dropped; 1 and 1 gives about 0.71 and counts as a new hit.
    if (glm::dot(heading, touch.impact->points.front().normal) < kGrazingSine) touch.impact.reset();
  }
  if (touch.impact) {
    // A new hit within a running touch first ends the old one, so listeners get exits and enters
    // in turn.
    if (std::exchange(touch.hasBegun, true)) notices.push_back({&Component::OnCollisionExit, touch.pair});
    notices.push_back({&Component::OnCollisionEnter, touch.pair, *std::exchange(touch.impact, {})});
  } else if (touch.isWatched && !touch.contacts.empty() &&
             (touch.pair.first->_solverBody->IsAwake() || touch.pair.second->_solverBody->IsAwake())) {
    Notice& notice = notices.emplace_back(Notice{&Component::OnCollisionStay, touch.pair});
    for (b2Contact* contact : touch.contacts) AddToMeasure(*contact, touch.pair, notice.measure);
  }
  if (IsOver(touch)) notices.push_back({&Component::OnCollisionExit, touch.pair});
}

void ContactTracker::Deliver(Notice& notice) {
  const auto& [first, second] = notice.pair;
  if (!first || !second) return;
  Collision ofFirst{*second, second->AttachedBody(), notice.measure.relativeVelocity, std::move(notice.measure.points)};
  first->Notify(notice.hook, ofFirst);

  // Checked again, because a listener of the first collider may have destroyed either one.
  if (!first || !second) return;
  Collision ofSecond{*first, first->AttachedBody(), -ofFirst.relativeVelocity, std::move(ofFirst.contacts)};
  for (ContactPoint& contact : ofSecond.contacts) contact.normal = -contact.normal;
  second->Notify(notice.hook, ofSecond);
}

}  // namespace engine
