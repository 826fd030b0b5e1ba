#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace ads {

/// The placeholder of a banner that spans the screen's shorter side. The banner areas keep exactly its height free.
/// It needs an `AspectRatioFitter` beside it, unless it is given its `parent`.
class AdsBannerObj : public engine::Component {
 public:
  void SetActive(bool active) { GetNode().SetActive(active); }

  void Describe(engine::Fields& fields) override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::RectTransform> _parent;
  float _defaultScreenWidth = 480;   ///< Canvas units; the log gives the banner's scale against it.
  float _defaultAspectRatio = 6.8f;  ///< The banner's width over its height.
  glm::vec2 _parentSizeDelta{0};     ///< The parent's size when it was last measured.
  bool _isDebug = false;
};

}  // namespace ads
