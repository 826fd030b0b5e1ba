#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/widgets/my_button.h"

namespace gameplay {
class RideStage;
}

namespace replay {
class ReplayManager;
}

namespace frontend {

/// The controller of the replay scene: it sets the stage for the registry's chosen replay, and plays it at the
/// player's pace by way of the global time scale.
class ReplayScene : public engine::Component {
 public:
  /// Null outside the replay scene.
  static ReplayScene* Instanse();

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override { StartRoutine(Begin()); }
  void Update() override;
  void OnDestroy() override;

  int SpeedIndex() const { return _speedIndex; }
  void SetSpeedIndex(int index);
  void SetPlaying(bool playing);
  void SaveDialog();
  /// Clears away what the events so far have left in the air.
  void StopParticles() const;

 private:
  static constexpr std::array<float, 3> kSpeeds = {0.2f, 0.5f, 1};
  static constexpr int kDefaultSpeedIndex = 2;  ///< The one at which the ride's own slow motion is shown too.

  bool Rebuild() const;
  engine::Routine Begin();
  void WireControls();
  void StartWinding();
  void StartRewind();
  engine::Routine Rewind(float speed);
  void PlayFrom(float time) const;
  void Release();
  void Seek(float time);
  void AllowSlowMo(bool allow) const;
  void Leave() const;

  engine::Ref<gameplay::RideStage> _stage;
  engine::Ref<replay::ReplayManager> _replayManager;
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Node> _playImage;
  engine::Ref<engine::Node> _pauseImage;
  engine::Ref<framework::MyButton> _backwardsButton;
  engine::Ref<framework::MyButton> _forwardsButton;
  engine::Ref<engine::Button> _speedDownButton;
  engine::Ref<engine::Button> _speedUpButton;
  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::Label> _timescaleText;
  engine::Ref<engine::Button> _saveButton;  ///< May be missing.

  int _speedIndex = kDefaultSpeedIndex;
  bool _playing = false;
};

}  // namespace frontend
