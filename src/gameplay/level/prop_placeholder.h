#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace gameplay {

class Level;

/// A place for a prop. Its first child is the marker that the player taps.
class PropPlaceholder : public engine::Component, public engine::PointerHandler {
 public:
  void Awake() override;
  void OnPointerClick(const engine::PointerEvent&) override;

  void Init(Level& level, int index);
  int Index() const { return _index; }
  void Show();
  void Hide();

 private:
  engine::Node& Marker() const { return *GetNode().Children().at(0); }

  engine::Ref<Level> _level;
  int _index = 0;
};

}  // namespace gameplay
