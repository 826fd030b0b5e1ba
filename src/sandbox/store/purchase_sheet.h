#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "services/sdk/store_sdk.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace sandbox {

/// The store's own sheet. It lies over the whole game, whatever becomes of the scene, until the player answers it.
class PurchaseSheet : public engine::Component {
 public:
  using Answer = std::function<void(bool isConfirmed)>;

  static void ShowOffer(const services::Product& product, Answer answer);
  /// Says why there is nothing to confirm.
  static void ShowNotice(std::string_view textKey, std::function<void()> onClosed);

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  static PurchaseSheet& Open(std::string text, Answer answer);
  void Close(bool isConfirmed);

  engine::Ref<engine::Label> _text;
  engine::Ref<engine::Label> _price;
  engine::Ref<engine::Button> _confirmButton;
  engine::Ref<engine::Button> _declineButton;
  Answer _answer;
};

}  // namespace sandbox
