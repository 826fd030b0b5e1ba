#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace data {
struct CustomLevel;
class GameConfig;
}  // namespace data

namespace gameplay {
class CameraFollow;
class Doll;
class Vehicle;
}  // namespace gameplay

namespace frontend {

/// Stages the crash that stands nearly frozen behind the menu, and is the one way from the menu into a ride.
class MainMenu : public engine::Component {
 public:
  static void StartService();
  static engine::Ref<MainMenu>& Instance();
  /// True until a menu has started in this run.
  static bool IsFirstTime();
  /// Null until the saved data has been loaded.
  static data::GameConfig* GameConfig();

  void LoadLevel(std::string levelName);
  void LoadCustomLevel(std::shared_ptr<data::CustomLevel> level);
  /// A failure is logged and ignored.
  void InitMusicManager();

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override { StartRoutine(Open()); }
  void OnDestroy() override;

 private:
  engine::Routine Open();
  void Pose();
  void Launch();
  void OnPartHit();
  void EaseTimeScale(float to, float seconds);
  void LoadGame(std::string levelName, std::shared_ptr<data::CustomLevel> customLevel);

  engine::Ref<engine::Node> _level;
  engine::Ref<gameplay::CameraFollow> _cameraFollow;
  engine::Ref<gameplay::Doll> _doll;
  engine::Ref<gameplay::Vehicle> _vehicle;
  std::vector<engine::Ref<gameplay::Vehicle>> _vehiclies;
  std::vector<engine::Ref<engine::Node>> _props;
};

}  // namespace frontend
