#pragma once

#include <map>
#include <vector>

#include "engine/ui/pointer/pick.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace engine {

/// One pointer's dealings with the handlers under it.
class PointerRoute {
 public:
  explicit PointerRoute(const Pointer& pointer) : _event{pointer.id, pointer.position, pointer.position} {}

  void Follow(const Pointer& pointer);

 private:
  using Handlers = std::vector<Ref<Component>>;

  void Hover(const Pick& pick);
  void Press(Node* hit);
  void Drag();
  void BeginDrag();
  void Release(Node* hit);
  void Send(const Handlers& handlers, void (PointerHandler::*hook)(const PointerEvent&)) const;

  PointerEvent _event;
  Handlers _hovered;
  Handlers _pressed;
  Ref<Component> _dragged;  ///< Or to be, should the press move.
  bool _isDragging = false;
};

/// Turns the frame's input into the events of `PointerHandler`. It lives in a slot.
class PointerRouter {
 public:
  void Route();

 private:
  std::map<PointerId, PointerRoute> _routes;
};

}  // namespace engine
