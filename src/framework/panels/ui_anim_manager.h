#pragma once

#include <vector>

#include "framework/panels/ui_anim.h"

namespace framework {

/// The root of a scene's UI. Its rectangle is the screen, as far as panels are concerned.
class UIAnimManager : public engine::Component {
 public:
  static void StartService();
  using Panels = std::vector<engine::Ref<UIAnim>>;

  static engine::Ref<UIAnimManager>& Instance();

  // Null while there is no root.
  static engine::Node* RootTransform();
  static engine::RectTransform* RootRectTransform();
  /// Where the message box goes: the root itself, so that its dimmer covers all of the screen.
  static engine::Node* SafeAreaTransform() { return RootTransform(); }

  /// The panels of each kind that have ever begun to show, in that order. Those of earlier scenes read null.
  static Panels& ScreenList();
  static Panels& PopupList();

  /// Shifts the off-screen positions along their edge.
  static glm::vec2& StartAnchoredPosition2D();
  /// The anchored position at which `panel` is just beyond that edge.
  static glm::vec2 GetPosBy(engine::RectTransform& panel, MovePosition position);

  /// Runs `routine` for as long as the root lives; not at all without one.
  static void Run(engine::Routine routine);

  void Awake() override;
};

}  // namespace framework
