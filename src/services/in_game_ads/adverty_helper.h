#pragma once

#include <any>
#include <string>

#include "engine/scene/component.h"
#include "framework/state/game_state.h"

namespace engine {
class Camera;
}

namespace services {

/// Where a network for ads on surfaces in the world would be hooked in. None is, so it listens and does nothing.
class AdvertyHelper : public engine::Component {
 public:
  static void StartService();
  struct Network {
    std::string apiKey = "API key of the in-game ad network";
    engine::Ref<engine::Camera> gameCamera;
    bool IsInit = false;
  };
  static Network& GetNetwork();
  static engine::Ref<AdvertyHelper>& Instance();

  /// Waits for the game's data.
  static engine::Routine DOInit();
  static void UpdateCamera(engine::Camera* /*camera*/ = nullptr) {}

  void Describe(engine::Fields& fields) override {
    fields.Add("androidKey", _androidKey);
    fields.Add("iphoneKey", _iphoneKey);
    fields.Add("isLazyLoadAllowed", _isLazyLoadAllowed);
  }
  void Awake() override;

 private:
  void OnGameStateChanged(framework::GameState, framework::GameState, const std::any&) {}
  void OnRemovedAdsChanged(bool) {}
  void OnVIPChanged(bool) {}

  std::string _androidKey;
  std::string _iphoneKey;
  bool _isLazyLoadAllowed = true;
};

/// Marks a node that would carry such an ad. Without a network it takes itself away.
class AdvertyGO : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("destroyIfDontUse", _destroyIfDontUse); }
  void OnEnable() override { GetNode().Destroy(); }

 private:
  bool _destroyIfDontUse = true;  ///< Accepted in data, but without effect.
};

}  // namespace services
