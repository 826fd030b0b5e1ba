#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/widgets/my_button.h"
#include "gameplay/ride/power_bar.h"

namespace gameplay {

enum class RidePhase {
  Building,
  Ready,
  PlacingProps,
  Riding,
  Thrown,  ///< The figure has left its vehicle.
  Settled,
};

/// What decides, beside the phase, which controls a ride shows.
struct RideSetUp {
  bool hasVehicle = false;
  bool isManual = false;
  bool hasPlaceholders = false;  ///< Without them, as on a custom level, there are no props to place.
};

/// The controls of the game scene, and which of them show when.
class RideHud : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;

  void Show(RidePhase phase, const RideSetUp& setUp);
  void ShowTip();
  void HideTip();
  /// The mode button shows the mode that it would switch to.
  void ShowMode(bool isManual);
  /// The same, with the button shrinking away and popping back.
  void FlipMode(bool isManual);
  /// The title of props mode, which the view of the level stays below.
  engine::Node& PropsTitle() const { return *_propsTitle; }

  engine::Ref<framework::MyButton> playButton;
  engine::Ref<framework::MyButton> ejectButton;
  engine::Ref<framework::MyButton> accelerateButton;
  engine::Ref<framework::MyButton> stopButton;
  engine::Ref<engine::Button> prevPoseButton;
  engine::Ref<engine::Button> nextPoseButton;
  engine::Ref<engine::Button> characterButton;
  engine::Ref<engine::Button> vehicleButton;
  engine::Ref<engine::Button> propsButton;  ///< May be missing, like the replay button.
  engine::Ref<engine::Button> changeModeButton;
  engine::Ref<engine::Button> freeCoinsButton;
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<PowerBar> powerBar;

 private:
  engine::Ref<engine::Label> _tipText;
  engine::Ref<engine::Node> _gauge;  ///< The power bar with its track.
  engine::Ref<engine::Node> _poseTitle;
  engine::Ref<engine::Node> _propsTitle;
  engine::Ref<engine::Node> _scorePanel;
  engine::Ref<engine::Node> _autoModeImage;
  engine::Ref<engine::Node> _manualModeImage;
  engine::Color _tipColor;
};

}  // namespace gameplay
