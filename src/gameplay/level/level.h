#pragma once

#include <vector>

#include "data/registry/base_shop_element.h"

namespace gameplay {

class PropPlaceholder;
class Spawner;

/// The top of a level: its places for props and its spawners, both numbered in the order of the tree.
class Level : public data::BaseShopElement {
 public:
  /// For each spawner, which of its templates it made.
  using SpawnIdList = std::vector<std::vector<int>>;

  void Describe(engine::Fields& fields) override;
  void Awake() override;

  const std::string& Name() const { return GetNode().Name(); }
  /// The view while the player places props.
  glm::vec2 CameraPropsPosition() const { return _cameraPropsPosition; }
  float CameraPropsOrtho() const { return _cameraPropsOrtho; }
  const std::vector<engine::Ref<PropPlaceholder>>& PropPlaceholders() const { return _propPlaceholders; }
  const std::vector<engine::Ref<Spawner>>& Spawners() const { return _spawners; }

  void SetPropPlaceholdersVisibility(bool isVisible);
  void PerformPropPlaceholderClick(PropPlaceholder& placeholder) const { PropPlaceholderClick.Raise(placeholder); }

  /// Starts the spawners of a live ride.
  void Spawn();
  /// Makes again, lying still, what they made in a recorded one.
  void SpawnForReplay(const SpawnIdList& spawnIds);
  /// Of the launch, or of the replay.
  const SpawnIdList& SpawnIds() const { return _spawnIds; }

  engine::Event<PropPlaceholder&> PropPlaceholderClick;

 private:
  glm::vec2 _cameraPropsPosition{0};
  float _cameraPropsOrtho = 5;

  std::vector<engine::Ref<PropPlaceholder>> _propPlaceholders;
  std::vector<engine::Ref<Spawner>> _spawners;
  SpawnIdList _spawnIds;
};

}  // namespace gameplay
