#pragma once

#include <string>
#include <vector>

#include "data/registry/base_shop_element.h"
#include "engine/physics/body.h"
#include "gameplay/doll/doll_pose.h"

namespace gameplay {

class EngineAudio;
class VehiclePart;
class VehicleWheel;

/// What the figure rides: bodies held together by joints that break, on wheels that may have motors.
class Vehicle : public data::BaseShopElement {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  /// Launches it with a power from 0 to 1.
  void StartSimulate(float dismountPower, bool isManualMode);
  /// Pushes every part that has not broken off.
  void AddForce(glm::vec2 force);
  /// Pushes the push body, fading out over that many steps.
  engine::Routine Push(glm::vec2 force, int frames);
  int GetBrokenPartsCount() const;
  /// Whether a thruster is driving it forwards.
  bool IsThrusting() const;

  const std::vector<DollPose>& Poses() const { return _poses; }
  const std::string& CrashParticleName() const { return _crashParticleName; }
  int AddDollHoldersBreakForce() const { return _addDollHoldersBreakForce; }
  float DollPoseStrength() const { return _dollPoseStrength; }
  EngineAudio* GetEngineAudio() const { return _engineAudio; }
  EngineAudio* MoveBodyAudio() const { return _moveBodyAudio; }
  float EngineAudioValue() const { return _engineAudioValue; }
  float MoveBodyAudioValue() const { return _moveBodyAudioValue; }

  /// The launch power times 35; in manual mode the driver's input: 1 to drive, -1 to brake, 0 to roll.
  float DismountPower = 0;

 private:
  void MeasureEngine();

  int _speed = 100;     ///< Of the driven wheels, in turns a minute over ten.
  int _maxTorque = 20;  ///< Of each driven wheel, over 3.5.
  int _addDollHoldersBreakForce = 0;
  float _dollPoseStrength = 1;
  engine::Ref<engine::Body> _pushBody;
  glm::vec2 _pushBodyForce{0};  ///< At launch, per unit of `DismountPower`.
  engine::Ref<engine::Body> _moveBody;
  glm::vec2 _moveBodyForce{0};  ///< A steady thrust along the body's own axes, per unit of `DismountPower`.
  std::string _crashParticleName = "Crash";
  engine::Ref<EngineAudio> _engineAudio;
  engine::Ref<EngineAudio> _moveBodyAudio;

  std::vector<DollPose> _poses;
  std::vector<engine::Ref<VehiclePart>> _parts;
  std::vector<engine::Ref<VehicleWheel>> _wheels;         ///< From launch on.
  std::vector<engine::Ref<VehicleWheel>> _torquedWheels;  ///< Those of them that have a motor.
  float _engineAudioValue = 0;
  float _moveBodyAudioValue = 0;
  bool _isManualMode = false;
};

}  // namespace gameplay
