#include "engine/physics/contact_tracker.h"

namespace engine {
namespace {

constexpr float kInsideDepth = 0.06f;  ///< Deeper than resting on something.

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
  const auto [entry, isNew] = _touches.try_emplace(KeyOf(*contact));
  Touch& touch = entry->second;
  if (isNew) touch = Begin(*contact);
  touch.contacts.push_back(contact);
  if (!touch.impact || touch.isPassingThrough) return;

  Measure later;
  Measure& measure = touch.impact->points.empty() ? *touch.impact : later;
  AddToMeasure(*contact, touch.pair, measure);
  const Body* first = touch.pair.first->_body;
  const Body* second = touch.pair.second->_body;
  if (first && second && (first->_isJustPlaced || second->_isJustPlaced) && measure.depth > kInsideDepth) {
    touch.isPassingThrough = true;
    ++_passingCount;
  }
}

void ContactTracker::EndContact(b2Contact* contact) { std::erase(_touches.at(KeyOf(*contact)).contacts, contact); }

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (_passingCount > 0 && _touches.at(KeyOf(*contact)).isPassingThrough) contact->SetEnabled(false);
}

void ContactTracker::Report() {
  // Gathered first, since listeners may end contacts.
  std::vector<Notice> notices;
  for (auto entry = _touches.begin(); entry != _touches.end();) {
    Touch& touch = entry->second;
    if (!touch.isPassingThrough) Collect(touch, notices);
    if (touch.contacts.empty() && touch.isPassingThrough) --_passingCount;
    entry = touch.contacts.empty() ? _touches.erase(entry) : std::next(entry);
  }
  for (Notice& notice : notices) Deliver(notice);
}

uint64_t ContactTracker::KeyOf(b2Contact& contact) {
  return ColliderPair::Key(ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB()));
}

ContactTracker::Touch ContactTracker::Begin(b2Contact& contact) {
  Touch touch{.pair = {ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB())}, .impact = Measure()};
  for (Collider* collider : {touch.pair.first, touch.pair.second}) {
    collider->ForEachListener([&](Component& each) { touch.isWatched |= each.GetType().watchesCollisionStay; });
  }
  return touch;
}

void ContactTracker::AddToMeasure(b2Contact& contact, const ColliderPair& pair, Measure& measure) {
  const float sign = &ColliderOf(*contact.GetFixtureA()) == pair.first ? 1 : -1;
  const b2Vec2 velocityA = contact.GetFixtureA()->GetBody()->GetLinearVelocity();
  measure.relativeVelocity = FromSolver(contact.GetFixtureB()->GetBody()->GetLinearVelocity() - velocityA) * sign;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
    measure.points.push_back({FromSolver(manifold.points[i]), FromSolver(manifold.normal) * -sign});
    measure.depth = std::max(measure.depth, -manifold.separations[i]);
  }
}

void ContactTracker::Collect(Touch& touch, std::vector<Notice>& notices) {
  if (touch.impact) {
    notices.push_back({&Component::OnCollisionEnter, touch.pair, *std::exchange(touch.impact, {})});
  } else if (touch.isWatched && !touch.contacts.empty() &&
             (touch.pair.first->_solverBody->IsAwake() || touch.pair.second->_solverBody->IsAwake())) {
    Notice& notice = notices.emplace_back(Notice{&Component::OnCollisionStay, touch.pair});
    for (b2Contact* contact : touch.contacts) AddToMeasure(*contact, touch.pair, notice.measure);
  }
  if (touch.contacts.empty()) notices.push_back({&Component::OnCollisionExit, touch.pair});
}

void ContactTracker::Deliver(Notice& notice) {
  const auto& [first, second] = notice.pair;
  if (!first || !second) return;
  Collision ofFirst{*second, second->AttachedBody(), notice.measure.relativeVelocity, std::move(notice.measure.points)};
  first->Notify(notice.hook, ofFirst);

  if (!first || !second) return;
  Collision ofSecond{*first, first->AttachedBody(), -ofFirst.relativeVelocity, std::move(ofFirst.contacts)};
  for (ContactPoint& contact : ofSecond.contacts) contact.normal = -contact.normal;
  second->Notify(notice.hook, ofSecond);
}

}  // namespace engine
