#pragma once

#include "engine/ui/button.h"

namespace frontend {

/// Slides its node, with the playback controls, off the bottom of the screen and back.
class ControlsDrawer : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("showHideButton", _showHideButton); }
  void Start() override;

 private:
  void Toggle();

  engine::Ref<engine::Button> _showHideButton;
  glm::vec2 _controlsPosition{0};  ///< While it is open.
  bool _controlsVisible = true;
};

}  // namespace frontend
