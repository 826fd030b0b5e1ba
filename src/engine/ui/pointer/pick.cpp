#include "engine/ui/pointer/pick.h"

#include <unordered_map>

#include "engine/core/slot.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace engine {
namespace {

/// For each type of component met so far, whether it is a `PointerHandler`.
struct HandlerTypes {
  std::unordered_map<const ComponentType*, bool> known;
};

/// The answer is the same for all components of a type, and a cast across to an interface costs several times a
/// look-up: the pointer asks again in every frame of every node above the widget that it is over.
bool HandlesPointer(const Component& component) {
  const auto [place, isNew] = Cache<HandlerTypes>().known.try_emplace(&component.GetType(), false);
  if (isNew) place->second = dynamic_cast<const PointerHandler*>(&component) != nullptr;
  return place->second;
}

Node* PickInWorld(glm::vec2 pixels) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  Node* nearest = nullptr;
  for (const Collider* collider : Physics::OverlapPoint(camera->ScreenToWorld(pixels))) {
    Node& node = collider->GetNode();
    const bool isNearer = !nearest || node.Position().z < nearest->Position().z;
    if (isNearer && NearestPointerTarget(&node)) nearest = &node;
  }
  return nearest;
}

}  // namespace

Pick Pick::At(glm::vec2 pixels) {
  Pick pick;
  const std::vector<Overlay::Item>& items = Slot<Overlay>().Items();
  for (auto item = items.rbegin(); item != items.rend() && !pick.node; ++item) {
    if (!item->widget || !item->appearance.blocksPointer) continue;
    const PointerUse use = item->widget->UseOfPointer();
    if (use == PointerUse::Ignores || !item->Contains(pixels)) continue;
    if (use == PointerUse::Takes) {
      pick.node = &item->widget->GetNode();
    } else {
      pick.observers.push_back(&item->widget->GetNode());
    }
  }
  if (!pick.node) pick.node = PickInWorld(pixels);
  return pick;
}

std::vector<Ref<Component>> PointerHandlersOf(const Node* node) {
  std::vector<Ref<Component>> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    if (component->IsActiveAndEnabled() && HandlesPointer(*component)) {
      handlers.emplace_back(component.get());
    }
  }
  return handlers;
}

Node* NearestPointerTarget(Node* node) {
  while (node && PointerHandlersOf(node).empty()) node = node->Parent();
  return node;
}

}  // namespace engine
