#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace frontend {

/// The stage between the splash and the menu: brings up the registry, the music and the saved data, prices the levels,
/// and sends a first-time player straight to a ride if the tunables say so.
class FirstScene : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override { StartRoutine(Run()); }

 private:
  engine::Routine Run();

  engine::Ref<engine::CanvasGroup> _logo;
  float _logoShowTime = 1;
};

}  // namespace frontend
