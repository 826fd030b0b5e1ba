#pragma once

#include <string>

#include "ads/core/ad_types.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace sandbox {

/// The card that stands in for a full-screen ad. It takes the screen and the keys, and outlasts scene loads.
class TestAd : public engine::Component {
 public:
  /// Null if another ad has the screen. A unit id with "bumper" in it is a short ad that ends by itself.
  static TestAd* Open(ads::AdMediation network, ads::AdType format, const std::string& unitId);

  engine::Event<> rewarded;
  engine::Event<> closed;

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine PlayRewarded();
  engine::Routine PlayInterstitial(bool endsByItself);
  engine::Routine Run(float seconds, std::string_view statusKey);
  void Close();

  engine::Ref<engine::Label> _format;
  engine::Ref<engine::Label> _source;
  engine::Ref<engine::Label> _status;
  engine::Ref<engine::Image> _progress;
  engine::Ref<engine::Button> _closeButton;
};

/// "Interstitial", "Rewarded video" and so on, in the player's language.
std::string FormatCaption(ads::AdType format);

}  // namespace sandbox
