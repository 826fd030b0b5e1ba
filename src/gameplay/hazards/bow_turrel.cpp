/*
 * Makes all the arrows at the start and holds those not yet shot on the turret. Update measures
 * the range and turns the turret; Fire, begun by the launch, waits on that range. Both share
 * _index: arrows from it on are held, those before it are left to fly.
 */
#include "gameplay/hazards/bow_turrel.h"

#include <span>

#include "gameplay/score/ride_context.h"

namespace gameplay {

void BowTurrel::Describe(engine::Fields& fields) {
  fields.Add("arrow", _arrow);
  fields.Add("arrowTransform", _arrowTransform);
  fields.Add("shoots", _shoots);
  fields.Add("shootFrequency", _shootFrequency);
  fields.Add("radius", _radius);
  fields.Add("autoAim", _autoAim);
}

void BowTurrel::Start() {
  // Beside the turret and not below it, where its turning would swing them round in flight.
  _arrows = Arrow::Create(_arrow, _shoots, GetNode().Parent());
  HoldArrows();
  if (RideContext* ride = RideContext::Current()) {
    return ride->StartDismount.Subscribe(this, &BowTurrel::OnStartDismount);
  }
  for (const Arrow* arrow : _arrows) {
    if (auto* body = arrow->GetComponent<engine::Body>()) body->SetKinematic(true);
  }
}

void BowTurrel::Update() {
  const engine::Node* target = RideContext::Current() ? RideContext::Current()->Target() : nullptr;
  if (!target) return;
  const glm::vec2 fromTarget = GetNode().Position2() - target->Position2();
  _inRadius = glm::length(fromTarget) <= _radius;
  // The vector points away from the figure. With the figure due right it lies at 180, the node
  // turns to 270, and its y axis points right.
  if (_autoAim) GetNode().SetAngle(engine::AngleOf(fromTarget) + 90);
  HoldArrows();
}

void BowTurrel::HoldArrows() const {
  for (const Arrow* arrow : std::span(_arrows).subspan(_index)) {
    if (!arrow) continue;
    arrow->GetNode().SetPosition(_arrowTransform->Position());
    arrow->GetNode().SetAngle(_arrowTransform->Angle());
  }
}

engine::Routine BowTurrel::Fire() {
  while (_index < _arrows.size()) {
    // This wait also runs while the figure is out of range, so a late arrival may be shot at
    // immediately.
    co_await engine::Seconds(_shootFrequency);
    while (!_inRadius) co_await engine::NextFrame();
    // The index moves on first, or HoldArrows would pull the arrow back.
    if (Arrow* arrow = _arrows[_index++]) arrow->Shoot();
  }
}

}  // namespace gameplay
