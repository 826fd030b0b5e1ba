#pragma once

#include "engine/scene/component.h"

namespace framework {
class UIAnim;
}

namespace services {

/// The shop, which opens when the player is short of coins.
class PopupIAP : public engine::Component {
 public:
  static engine::Ref<PopupIAP>& Instance();
  /// Does nothing without a popup in the scene.
  static void Show();

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  engine::Ref<framework::UIAnim> _anim;
};

}  // namespace services
