#pragma once

#include <optional>
#include <string>

#include "ads/core/ad_types.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace sandbox {

/// Pixels per point. The sandbox's device is 1280 by 720 points, and more one way in a window of another shape.
float DeviceScale();

/// The card that stands in for a banner or a medium rectangle. It is on the screen while it is both loaded and visible.
class TestView : public engine::Object {
 public:
  TestView(ads::AdMediation network, ads::AdType format, std::string unitId, ads::BannerPos position);
  ~TestView() override;

  void Load();
  void SetVisible(bool isVisible);
  /// A banner without a width spans the screen.
  void SetWidth(float points) { _width = points; }
  /// Of its top left corner, in points from the screen's.
  void SetPosition(glm::vec2 points);
  glm::vec2 SizeInPoints() const;

  // A handler may destroy the view.
  engine::Event<> loaded;
  engine::Event<const std::string&> loadFailed;
  engine::Event<> impression;  ///< Once, when it has first been seen.
  engine::Event<> clicked;     ///< The player tapped it, which on a device would open the advertiser's page.

 private:
  void Refresh();

  ads::AdMediation _network;
  ads::AdType _format;
  std::string _unitId;
  std::optional<float> _width;
  glm::vec2 _anchor;  ///< Its place in the room that it has to move in, from 0 to 1, so that it follows the window.
  bool _isLoaded = false;
  bool _isVisible = false;
  engine::Ref<engine::Node> _card;
};

}  // namespace sandbox
