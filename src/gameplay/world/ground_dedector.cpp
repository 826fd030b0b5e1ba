/*
 * Works out whether a body is held up by the ground. Contacts keep `_grounds` and `_collided` up
 * to date, and joints fill `_links`. `CheckForGrounded` then walks from body to body over both
 * until one of them touches ground.
 */
#include "gameplay/world/ground_dedector.h"

#include "gameplay/world/ground.h"

namespace gameplay {

void GroundDedector::Awake() {
  _body = &RequireComponent<engine::Body>();
  if (auto* joint = GetComponent<engine::Joint>()) Link(*joint);
}

void GroundDedector::Link(engine::Joint& joint) {
  auto* parent = joint.ConnectedBody() ? joint.ConnectedBody()->GetComponent<GroundDedector>() : nullptr;
  if (!parent) return;
  _links.push_back({&joint, parent});
  // Both ends get the link, so the search can cross the joint from either side.
  parent->_links.push_back({&joint, this});
}

void GroundDedector::OnCollisionEnter(const engine::Collision& hit) {
  // Tested before the new ground is added, so a first landing on ground still replaces
  // `_collided`.
  if (!TouchesGround()) _collided = hit.collider.Find<GroundDedector>();
  if (hit.collider.Find<Ground>()) _grounds.emplace_back(&hit.collider);
}

void GroundDedector::OnCollisionExit(const engine::Collision& hit) {
  _collided = nullptr;
  // A body of several colliders is in the list once for each that touches.
  const auto ground = std::ranges::find(_grounds, &hit.collider, &engine::Ref<engine::Collider>::Get);
  if (ground != _grounds.end()) _grounds.erase(ground);
}

bool GroundDedector::CheckForGrounded() const {
  std::vector<const GroundDedector*> checked;
  return Search(checked);
}

bool GroundDedector::TouchesGround() const {
  // A collider destroyed while touched leaves a null reference in the list, which must not count
  // as ground.
  return std::ranges::any_of(_grounds, [](const engine::Collider* ground) { return ground != nullptr; });
}

bool GroundDedector::Search(std::vector<const GroundDedector*>& checked) const {
  // Links run both ways, so without this list two joined bodies would ask each other forever.
  if (std::ranges::find(checked, this) != checked.end()) return false;
  checked.push_back(this);
  if (TouchesGround() || (_collided && _collided->Search(checked))) return true;
  return std::ranges::any_of(_links,
                             [&](const GdLink& link) { return !link.IsBroken() && link.other->Search(checked); });
}

}  // namespace gameplay
