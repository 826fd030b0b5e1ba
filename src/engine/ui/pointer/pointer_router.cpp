/*
 * Follows the pointers from frame to frame and tells the handlers under them what happened.
 * `Route` keeps one `PointerRoute` for each pointer until it leaves; its `Follow` picks what is
 * under the pointer, then updates hovering, then press, drag and release in that order. The lists
 * of hovered and pressed handlers outlive the frame, so that an exit or an up reaches those that
 * got the enter or the down. The wheel goes its own way, up from the node under the pointer.
 */
#include "engine/ui/pointer/pointer_router.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// How far a press moves before it is a drag, as a fraction of the screen's height.
constexpr float kDragThreshold = 1.f / 60;

// Throws `std::bad_cast` for other components, so pass only what came from `PointerHandlersOf`.
PointerHandler& AsHandler(Component& component) { return dynamic_cast<PointerHandler&>(component); }

/// Those at and above `node`, the nearest first.
std::vector<Ref<Component>> HandlersUpwards(const Node* node) {
  std::vector<Ref<Component>> handlers;
  for (; node; node = node->Parent()) std::ranges::copy(PointerHandlersOf(node), std::back_inserter(handlers));
  return handlers;
}

std::vector<Ref<Component>> Without(std::vector<Ref<Component>> handlers, const std::vector<Ref<Component>>& others) {
  std::erase_if(handlers, [&](const Component* each) { return std::count(others.begin(), others.end(), each) > 0; });
  return handlers;
}

void RouteWheel(float steps) {
  for (Component* handler : HandlersUpwards(Pick::At(Input::PointerPosition()).node)) {
    bool isUsed = false;
    if (handler) Guarded("the wheel", [&] { isUsed = AsHandler(*handler).OnWheel(steps); });
    if (isUsed) return;
  }
}

}  // namespace

void PointerRouter::Route() {
  for (const Pointer& pointer : Input::Pointers()) {
    // A new route starts at the pointer's own position, so its first delta is zero.
    _routes.try_emplace(pointer.id, pointer).first->second.Follow(pointer);
    if (pointer.IsLeaving()) _routes.erase(pointer.id);
  }
  if (Input::Wheel() != 0) RouteWheel(Input::Wheel());
}

void PointerRoute::Follow(const Pointer& pointer) {
  _event.delta = pointer.position - std::exchange(_event.position, pointer.position);
  // A cancelled pointer is over nothing, so its release ends the press without a click.
  const Pick pick = pointer.isCancelled ? Pick() : Pick::At(pointer.position);
  if (!pointer.isCancelled) Hover(pick);
  if (pointer.wentDown) {
    Press(pick.node);
  } else if (pointer.isHeld || pointer.wentUp) {
    // Before the release, so that a last move past the threshold still makes a drag and no click.
    Drag();
  }
  if (pointer.wentUp) Release(pick.node);
  if (pointer.IsLeaving()) Hover({});
}

void PointerRoute::Hover(const Pick& pick) {
  Handlers hovered = HandlersUpwards(pick.node);
  for (const Node* observer : pick.observers) {
    // An observer adds its own handlers, not those further up, and none that is in the list
    // already.
    std::ranges::copy(Without(PointerHandlersOf(observer), hovered), std::back_inserter(hovered));
  }
  Send(Without(_hovered, hovered), &PointerHandler::OnPointerExit);
  Send(Without(hovered, _hovered), &PointerHandler::OnPointerEnter);
  _hovered = std::move(hovered);
}

void PointerRoute::Press(Node* hit) {
  _event.pressPosition = _event.position;
  _dragged = nullptr;
  for (Component* handler : HandlersUpwards(hit)) {
    if (!_dragged && AsHandler(*handler).TakesDrags()) _dragged = handler;
  }
  // A moving list takes the press from whatever lies on it, so a button there gets no down and
  // later no click.
  if (_dragged && AsHandler(*_dragged).IsCatching()) hit = &_dragged->GetNode();

  _pressed = PointerHandlersOf(NearestPointerTarget(hit));
  Send(_pressed, &PointerHandler::OnPointerDown);
  // Asked again because the handlers of the down have run since and may have changed the answer.
  if (_dragged && AsHandler(*_dragged).IsCatching()) BeginDrag();
}

void PointerRoute::Drag() {
  if (!_dragged) return;
  const float travel = glm::distance(_event.position, _event.pressPosition);
  // On a screen 1080 pixels high the press has to move more than 18.
  if (!_isDragging && travel > kDragThreshold * float(Screen::Height())) BeginDrag();
  if (_isDragging) Send({_dragged}, &PointerHandler::OnDrag);
}

void PointerRoute::BeginDrag() {
  _isDragging = true;
  const Handlers others = Without(_pressed, PointerHandlersOf(&_dragged->GetNode()));
  // Those on the dragged node stay pressed until the release. The others leave the list here, as
  // they get their up now and must not get a second.
  _pressed = Without(_pressed, others);
  Send(others, &PointerHandler::OnPointerUp);
  Send({_dragged}, &PointerHandler::OnBeginDrag);
}

void PointerRoute::Release(Node* hit) {
  const Handlers pressed = std::exchange(_pressed, {});
  // Found before any hook runs, so an up that hides its node does not cost it the click.
  const Handlers missed = Without(pressed, PointerHandlersOf(NearestPointerTarget(hit)));
  Send(pressed, &PointerHandler::OnPointerUp);
  if (std::exchange(_isDragging, false)) {
    Send({_dragged}, &PointerHandler::OnEndDrag);
  } else {
    Send(Without(pressed, missed), &PointerHandler::OnPointerClick);
  }
  _dragged = nullptr;
}

void PointerRoute::Send(const Handlers& handlers, void (PointerHandler::*hook)(const PointerEvent&)) const {
  for (Component* handler : handlers) {
    // Entries can be null by their turn, as an earlier hook may have destroyed a component.
    if (handler) Guarded(handler->GetNode().Path(), [&] { (AsHandler(*handler).*hook)(_event); });
  }
}

}  // namespace engine
