/*
 * Lets a piece of a level be placed, scaled, picked and saved in the editor. Awake fits the
 * content to the item's scale, and Start then silences and freezes it. Triggers fill
 * _collidersEnter, from which Update derives the overlap mark, while the pointer methods share
 * _canClick to tell a click from a drag. SetItem and Info are the two directions between the item
 * and its saved record.
 */
#include "gameplay/level/level_item.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "gameplay/hazards/angular_velocity.h"
#include "gameplay/hazards/saw.h"

namespace gameplay {
namespace {

constexpr float kClickReach = 10;  ///< Pixels that a press may move and still be a click.

/// On the editor's board nothing falls, collides or hums.
void MakeInert(engine::Node& content) {
  for (engine::Body* body : content.GetComponentsInChildren<engine::Body>()) body->Freeze();
  for (engine::Collider* collider : content.GetComponentsInChildren<engine::Collider>()) collider->SetEnabled(false);
  for (engine::AudioSource* sound : content.GetComponentsInChildren<engine::AudioSource>()) sound->SetMute(true);
}

// Rounds down, so negative angles come out positive too: -90 gives 270, and 450 gives 90.
float WithinOneTurn(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

}  // namespace

void LevelItem::Describe(engine::Fields& fields) {
  fields.Add("order", _order);
  fields.Add("isAspect", _isAspect);
  fields.Add("isIntersectable", _isIntersectable);
  fields.Add("isRotatable", _isRotatable);
  fields.Add("isScalable", _isScalable);
  fields.Add("isStickmanZone", _isStickmanZone);
  fields.Add("isKinematic", _isKinematic);
  fields.Add("defaultSpeed", _defaultSpeed);
  fields.Add("maxSpeed", _maxSpeed);
  fields.Add("speedMultiplier", _speedMultiplier);
  fields.Add("content", _content);
  fields.Add("intersectedSprite", _intersectedSprite);
  fields.Add("isAllowParticles", _isAllowParticles);
}

void LevelItem::Awake() {
  _collider = &RequireComponent<engine::Collider>();
  const glm::vec2 size = GetNode().LocalScale();
  // Undoes the node's scale: at size (4, 2) the content's scale of 1 becomes (0.25, 0.5). This has
  // to happen before SetItem rescales the node, or the new size would be cancelled out. Neither
  // side of the size may be zero.
  _content->SetLocalPosition(glm::vec2(_content->LocalPosition()) / size);
  _content->SetLocalScale(_content->LocalScale() / size);
  SetCurrentSpeed(_defaultSpeed);
}

void LevelItem::Start() {
  // Left to Start, so that content taken out before then keeps working bodies and colliders.
  MakeInert(*_content);
  if (!_isAllowParticles) StartRoutine(HideParticles());
}

void LevelItem::Update() {
  // Destroyed colliders read as null and would otherwise keep the item marked as overlapped.
  std::erase_if(_collidersEnter, [](const engine::Collider* collider) { return !collider; });
  SetIsIntersected(!_collidersEnter.empty());
  if (_canClick) ForgetClickIfDragged(engine::Input::PointerPosition());
}

void LevelItem::OnTriggerEnter(engine::Collider& other) {
  // Only this item's own flag is asked, so of a mixed pair just the one that minds is marked.
  if (_isIntersectable || !other.GetComponent<LevelItem>()) return;
  if (std::count(_collidersEnter.begin(), _collidersEnter.end(), &other) == 0) _collidersEnter.emplace_back(&other);
}

void LevelItem::OnPointerDown(const engine::PointerEvent& event) {
  _canClick = true;
  _startMousePosition = event.position;
}

void LevelItem::OnPointerClick(const engine::PointerEvent& event) {
  // Checked again here, as the pointer may have moved since the last Update.
  ForgetClickIfDragged(event.position);
  if (std::exchange(_canClick, false)) OnLevelItemClicked.Raise(*this);
}

void LevelItem::SetIsIntersected(bool isIntersected) {
  _isIntersected = isIntersected;
  if (!_isIntersectable) _intersectedSprite->SetActive(isIntersected);
}

void LevelItem::SetCurrentSpeed(int speed) {
  // _maxSpeed must not be negative. With a limit of 5 and a multiplier of 240, a speed of 7
  // becomes 5 and the rate 1200. A limit of 0 stops the saw, whatever its own speed was.
  _currentSpeed = std::clamp(speed, -_maxSpeed, _maxSpeed);
  const float rate = _speedMultiplier * float(_currentSpeed);
  if (Saw* saw = GetNode().GetComponentInChildren<Saw>()) saw->SetRotateSpeed(rate);
  if (auto* spinner = GetNode().GetComponentInChildren<AngularVelocity>()) spinner->SetVelocity(rate);
}

void LevelItem::SetItem(glm::vec3 position, float degrees, glm::vec2 scale, int speed) {
  GetNode().SetPosition(position);
  GetNode().SetAngle(degrees);
  GetNode().SetLocalScale(scale);
  SetCurrentSpeed(speed);
  SetIsIntersected(_isIntersected);
}

void LevelItem::SetItem(const data::LevelItemInfo& info) {
  // IsKinematic is not applied here; the level loader sets it on the bodies.
  SetItem(info.Position.ToVector3(), info.Rotation.Z, info.Scale.ToVector3(), info.Speed);
}

data::LevelItemInfo LevelItem::Info() const {
  return {.Name = Name(),
          .Position = GetNode().Position(),
          .Rotation = {0, 0, WithinOneTurn(GetNode().Angle())},
          .Scale = glm::vec3(GetNode().LocalScale(), 1),
          .Speed = _currentSpeed,
          .IsKinematic = _isKinematic};
}

void LevelItem::ForgetClickIfDragged(glm::vec2 pointer) {
  if (glm::distance(pointer, _startMousePosition) > kClickReach) _canClick = false;
}

engine::Routine LevelItem::HideParticles() {
  co_await engine::EndOfFrame();
  for (auto* particles : GetNode().GetComponentsInChildren<engine::ParticleSystem>()) {
    particles->GetNode().SetActive(false);
  }
}

}  // namespace gameplay
