#pragma once

#include <vector>

#include "ads/core/ad_types.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace ads {

/// A rectangle that draws back from the banner's edge of the screen.
class AdsBannerArea : public engine::Component {
 public:
  static void StartService();
  static std::vector<engine::Ref<AdsBannerArea>>& AdsBannerAreaList();
  /// Fits every area and placeholder once the layout has settled. For a player without ads it removes the banner.
  static engine::Routine UpdateBannerArea();

  /// `newAnchor` is the banner's share of the height. Any position but the top and the bottom gives the room back.
  void SetArea(float newAnchor, BannerPos bannerPos);

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Fit();

  engine::Ref<engine::RectTransform> _rectTransform;
  // As they were when it woke.
  glm::vec2 _anchorMin{0};
  glm::vec2 _anchorMax{0};
  glm::ivec2 _fittedScreen{0};
};

}  // namespace ads
