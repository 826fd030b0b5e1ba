/*
 * Takes a component through its life: woken once, switched on and off, then retired for good.
 * `RefreshEnabled` alone decides whether it runs, so whatever changes one of its conditions must
 * call it afterwards.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/scene/scene_graph.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshEnabled();
}

void Component::Destroy() { Slot<SceneGraph>().DestroyLater(*this); }

void Component::DestroyNow() {
  if (_isRetired) return;
  Retire();
  EndLifetime();
  Slot<SceneGraph>().Remove(*this);
}

void Component::Wake() {
  if (_isAwake || _isRetired || !_node->IsActive()) return;
  _isAwake = true;
  Call(&Component::Awake);
}

void Component::RefreshEnabled() {
  const bool shouldRun = _isAwake && _enabled && !_isRetired && _node->IsActive();
  // The new state is stored before the hook runs, so a hook that calls back in sees it.
  if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
  shouldRun ? Slot<SceneGraph>().Enlist(*this) : Slot<SceneGraph>().NoteStopped(*this);
  Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  if (std::exchange(_isRetired, true)) return;
  // Being retired forces a stop, so `OnDisable` comes before `OnDestroy`.
  RefreshEnabled();
  if (_isAwake) Call(&Component::OnDestroy);
}

void Component::Report(const std::exception& exception) const {
  LogException(exception, fmt::format("{} on {}", _type->name, _node->Path()));
}

}  // namespace engine
