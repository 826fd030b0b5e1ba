/*
 * Finds the root of the scene's UI and works out from its size where a panel lies beyond each
 * edge. The panel lists and the shift along the edge are kept in a slot of their own, not in the
 * root, so they outlast it when a scene goes.
 */
#include "framework/panels/ui_anim_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/ui/rect_transform.h"

namespace framework {
namespace {

struct Shared {
  UIAnimManager::Panels screens;
  UIAnimManager::Panels popups;
  glm::vec2 startAnchoredPosition{0};
};

glm::vec2 Measure(engine::RectTransform& panel, MovePosition position) {
  engine::RectTransform* root = UIAnimManager::RootRectTransform();
  // Answered before the test for a root, so this position works without one and gives (0, 0).
  if (position == MovePosition::ParentPosition) return root ? root->AnchoredPosition() : glm::vec2(0);
  if (!root) throw std::logic_error("The scene has no UIAnimManager");

  // Half the root, plus the panel's extent from its pivot. For a root of 1920 by 1080 and a panel
  // of 400 by 200 with its pivot at 0.5, this is (1160, 640): with no shift the top position is
  // (0, 640), and the panel's lower edge is at 540, right on the screen's edge.
  const glm::vec2 beyond = root->Size() / 2.f + panel.Size() * panel.Pivot();
  const glm::vec2 along = UIAnimManager::StartAnchoredPosition2D();
  switch (position) {
    case MovePosition::TopScreenEdge:
      return {along.x, beyond.y};
    case MovePosition::BottomScreenEdge:
      return {along.x, -beyond.y};
    case MovePosition::RightScreenEdge:
      return {beyond.x, along.y};
    case MovePosition::LeftScreenEdge:
      return {-beyond.x, along.y};
    default:
      engine::LogWarning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
      return {0, 0};
  }
}

}  // namespace

engine::Ref<UIAnimManager>& UIAnimManager::Instance() { return engine::Singleton<UIAnimManager>(); }

engine::Node* UIAnimManager::RootTransform() {
  // What is below the root wakes before it does, and may show a panel as it wakes.
  const UIAnimManager* root = Instance() ? Instance().Get() : engine::Scenes::FindComponent<UIAnimManager>();
  return root ? &root->GetNode() : nullptr;
}

engine::RectTransform* UIAnimManager::RootRectTransform() {
  engine::Node* root = RootTransform();
  return root ? &engine::RectTransform::Of(*root) : nullptr;
}

UIAnimManager::Panels& UIAnimManager::ScreenList() { return engine::Slot<Shared>().screens; }

UIAnimManager::Panels& UIAnimManager::PopupList() { return engine::Slot<Shared>().popups; }

glm::vec2& UIAnimManager::StartAnchoredPosition2D() { return engine::Slot<Shared>().startAnchoredPosition; }

glm::vec2 UIAnimManager::GetPosBy(engine::RectTransform& panel, MovePosition position) {
  // A failure becomes a log entry and (0, 0), which is the shown position, so a sliding panel
  // without a root appears in place instead of breaking off its `Show`.
  try {
    return Measure(panel, position);
  } catch (const std::exception& exception) {
    const engine::Node& node = panel.GetNode();
    engine::LogError("[UIAnimaion] GetPosition: {} {}\n{}", node.Name(), exception.what(), node.Path());
    return {0, 0};
  }
}

void UIAnimManager::Run(engine::Routine routine) {
  if (Instance()) Instance()->StartRoutine(std::move(routine));
}

void UIAnimManager::Awake() {
  // The newest root wins. The earlier one is destroyed with its node, and the reference then
  // passes to this one.
  if (Instance() && Instance() != this) Instance()->GetNode().Destroy();
  Instance() = this;
}

void UIAnimManager::StartService() { engine::StartSlot<Shared>(); }

}  // namespace framework
