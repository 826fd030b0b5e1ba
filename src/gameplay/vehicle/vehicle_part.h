#pragma once

#include "gameplay/world/vehicle_piece.h"

namespace gameplay {

class RandomAudio;
class Vehicle;

/// A piece of a vehicle, which scores when its joint breaks.
class VehiclePart : public VehiclePiece {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void OnJointBreak(float breakForce) override;

  void ShowCrash(std::string_view parameters);

  bool IsBroken() const override { return _isBroken; }
  Vehicle* GetVehicle() const { return _vehicle; }
  void SetVehicle(Vehicle* vehicle);

 private:
  engine::Ref<RandomAudio> _crashAudio;

  engine::Ref<Vehicle> _vehicle;
  glm::vec3 _breakPosition{0};  ///< Half the way to the body that it is joined to.
  bool _isBroken = false;
};

}  // namespace gameplay
