#pragma once

#include <map>

#include "gameplay/camera/camera_follow.h"
#include "gameplay/doll/doll.h"
#include "gameplay/level/level.h"
#include "gameplay/vehicle/vehicle.h"

namespace data {
struct CustomLevel;
struct DismountData;
struct Replay;
}  // namespace data

namespace gameplay {

/// Builds the pieces of a ride below its node. The game scene and the replay scene both use it, so that recorded paths
/// find the same nodes. A name that stands for nothing is an `AssetError`.
class RideStage : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void BuildLevel(std::string_view name);
  void BuildLevel(const data::CustomLevel& level);
  // These replace what was there. An empty name leaves no vehicle, or no prop.
  void SetDoll(std::string_view name);
  void SetVehicle(std::string_view name);
  void SetProp(int placeholder, std::string_view name);
  /// One for each placeholder, from the first.
  void SetProps(const std::vector<std::string>& names);
  /// Sets the stage as the recorded ride had it, all frozen for the recording to move.
  void Rebuild(const data::Replay& replay, const data::DismountData& ride);

  /// The vehicle's, or those without one.
  const std::vector<DollPose>& Poses();

  gameplay::Level* Level() const { return _level; }
  gameplay::Doll* Doll() const { return _doll; }
  /// Null if there is none, or it is switched off.
  gameplay::Vehicle* Vehicle() const;
  CameraFollow& Camera() const { return *_cameraFollow; }

 private:
  void Dress(gameplay::Level& level);

  engine::Ref<CameraFollow> _cameraFollow;
  // What a custom level lacks; both are switched off until one is built.
  engine::Ref<engine::Node> _floor;
  engine::Ref<engine::Node> _backGenerator;

  engine::Ref<gameplay::Level> _level;
  engine::Ref<gameplay::Doll> _doll;
  engine::Ref<gameplay::Vehicle> _vehicle;
  std::map<int, engine::Ref<engine::Node>> _props;
  std::vector<DollPose> _posesWithoutVehicle;
};

}  // namespace gameplay
