#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace frontend {

/// The lock and the price on the editor's button, for a player who does not own it.
class EditorLock : public engine::Component {
 public:
  /// With enough coins the price changes its colour and the lock wobbles.
  void Show(bool isEnoughCoins);
  void Hide() { GetNode().SetActive(false); }

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  void Wobble();

  engine::Ref<engine::Label> _editorLockCoinsText;
  engine::Ref<engine::Node> _editorLockImage;
  engine::Color _canBuyColor{0, 1, 0, 1};
  engine::Color _originPriceColor;
};

}  // namespace frontend
