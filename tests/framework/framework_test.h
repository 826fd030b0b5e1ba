#pragma once

#include "ads/facade/ads_banner_area.h"
#include "app/services.h"
#include "engine/input/input_state.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/components.h"
#include "framework/services.h"
#include "support/scene_test.h"

namespace test {

/// A run of the engine that also knows the framework's components.
struct FrameworkRun : engine::Runtime {
  explicit FrameworkRun(const engine::RunOptions& options) : Runtime(options, framework::Services()) {
    engine::Slot<engine::ComponentTypes>().Add<ads::AdsBannerArea>();  // "UI/Canvas" carries one.
    engine::StartServices(app::Services(), options, {"banner areas"});
  }
};

class FrameworkTest : public RunTest<FrameworkRun> {
 protected:
  static engine::InputState& Feed() { return engine::Slot<engine::InputState>(); }

  /// The active node of that name.
  static engine::Node& Named(std::string_view name) { return *engine::Ref(engine::Scenes::FindNode(name)); }

  /// With real pointer events, through the hit test.
  void Tap(std::string_view name) {
    const glm::vec2 center = engine::RectTransform::Of(Named(name)).ScreenArea().Center();
    Feed().Press(engine::kMouse, center);
    Feed().Release(engine::kMouse, center);
    Frames(2);
  }
  void Tap(engine::Key key) {
    Feed().SetKey(key, true);
    Feed().SetKey(key, false);
    Frames(2);
  }
  static std::string TextOf(std::string_view name) {
    return Named(name).GetComponentInChildren<engine::Label>()->PlainText();
  }
};

}  // namespace test
