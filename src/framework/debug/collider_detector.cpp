/*
 * Tests what lies at the node's own position when the pointer goes down, wherever the pointer is,
 * and tints the node's graphics as an answer. Awake collects the graphics with their colors,
 * FixedUpdate polls the pointer, and the release puts those colors back.
 */
#include "framework/debug/collider_detector.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphic.h"

namespace framework {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void ColliderDetector::Describe(engine::Fields& fields) {
  fields.Add("layerMask", _layerMask);
  fields.Add("box", _box);
}

void ColliderDetector::Awake() {
  if (!_box) _box = GetComponent<engine::Collider>();
  for (const auto& component : GetNode().Components()) {
    if (auto* graphic = dynamic_cast<engine::Graphic*>(component.get())) {
      _graphics.push_back({graphic, graphic->GetColor()});
    }
  }
}

void ColliderDetector::FixedUpdate() {
  if (engine::Input::PointerWentDown()) {
    Probe();
  } else if (engine::Input::PointerWentUp()) {
    for (const auto& [graphic, initialColor] : _graphics) graphic->SetColor(initialColor);
  }
}

void ColliderDetector::Probe() const {
  // A ray into the screen meets whatever covers this point, the nearest first.
  const std::vector<engine::Collider*> hits = engine::Physics::OverlapPoint(GetNode().Position2(), _layerMask);
  // Needed before the minimum below, which has no meaning for an empty list.
  if (hits.empty()) return;
  const auto depth = [](const engine::Collider* hit) { return hit->GetNode().Position().z; };
  // The smallest z counts as nearest: of hits at 5 and 2, the one at 2 is named.
  const std::string& name = std::ranges::min(hits, {}, depth)->GetNode().Name();
  engine::Log("RaycastHit3D:{}", name);
  if (name != GetNode().Name()) return;
  for (const Tinted& tinted : _graphics) tinted.graphic->SetColor(kGreen);
}

}  // namespace framework
