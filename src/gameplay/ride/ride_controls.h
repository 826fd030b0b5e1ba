#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gameplay {

class Game;

/// Answers the buttons that launch, drive, pause and leave a ride, and runs the props mode.
class RideControls : public engine::Component {
 public:
  void Start() override;

 private:
  void WirePlayButton();
  void WirePedals();
  void OnPlayClick();
  void Charge();
  void AbandonCharge();
  void Drive(float input) const;
  void EnterPropsMode();
  /// Once the controls of props mode are laid out, so that the view can be fitted between them.
  engine::Routine FramePlaceholders();
  void LeavePropsMode();
  /// The crash, and the count-down or the verdict on it.
  std::vector<engine::Rect> WhatThePauseLeavesInSight() const;
  void ShowPauseDialog() const;

  engine::Ref<Game> _game;
};

}  // namespace gameplay
