#pragma once

#include "data/records/level_item_info.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace gameplay {

/// What the level editor puts around a piece of a level: a trigger by which it is picked and its overlaps are found,
/// and what may be done to it. A ride takes the content out before the item starts, and throws the rest away.
///
/// The node's scale is the item's size in the world. A template lays its content out in world units, about the middle.
class LevelItem : public engine::Component, public engine::PointerHandler {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override { std::erase(_collidersEnter, &other); }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  /// That of its template.
  std::string Name() const { return GetNode().BaseName(); }
  int Order() const { return _order; }
  bool IsAspect() const { return _isAspect; }
  bool IsIntersectable() const { return _isIntersectable; }
  bool IsRotatable() const { return _isRotatable; }
  bool IsScalable() const { return _isScalable; }
  bool IsStickmanZone() const { return _isStickmanZone; }
  bool IsKinematic() const { return _isKinematic; }
  engine::Node& Content() const { return *_content; }
  engine::Collider& Collider() const { return *_collider; }

  bool IsIntersected() const { return _isIntersected; }
  void SetIsIntersected(bool isIntersected);

  int DefaultSpeed() const { return _defaultSpeed; }
  int MaxSpeed() const { return _maxSpeed; }
  int CurrentSpeed() const { return _currentSpeed; }
  void SetCurrentSpeed(int speed);

  void SetItem(glm::vec3 position, float degrees, glm::vec2 scale, int speed);
  void SetItem(const data::LevelItemInfo& info);
  /// The item as a level file keeps it.
  data::LevelItemInfo Info() const;

  engine::Event<LevelItem&> OnLevelItemClicked;

 private:
  void ForgetClickIfDragged(glm::vec2 pointer);
  engine::Routine HideParticles();

  int _order = 0;                 ///< In the palette, ascending.
  bool _isAspect = false;         ///< Scaling keeps its proportions.
  bool _isIntersectable = false;  ///< It may overlap others, though they may mind.
  bool _isRotatable = true;
  bool _isScalable = false;
  bool _isStickmanZone = false;
  bool _isKinematic = false;  ///< Of its bodies, in a ride.
  int _defaultSpeed = 0;
  int _maxSpeed = 0;           ///< Either way; 0 for an item without a speed.
  float _speedMultiplier = 1;  ///< From the speed to the rate of its saw or spinner.
  engine::Ref<engine::Node> _content;
  engine::Ref<engine::Node> _intersectedSprite;
  bool _isAllowParticles = false;

  engine::Ref<engine::Collider> _collider;
  std::vector<engine::Ref<engine::Collider>> _collidersEnter;
  bool _isIntersected = false;
  glm::vec2 _startMousePosition{0};
  bool _canClick = false;
  int _currentSpeed = 0;
};

}  // namespace gameplay
