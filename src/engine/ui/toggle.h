#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A button that each click switches on or off.
class Toggle : public Button {
 public:
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);

  Event<bool> onValueChanged;

  void Describe(Fields& fields) override;
  void Awake() override { SetIsOnWithoutNotify(_isOn); }

 private:
  void Click() override;

  bool _isOn = false;
  Ref<Node> _onFace;  ///< Active while it is on.
  Ref<Node> _offFace;
};

}  // namespace engine
