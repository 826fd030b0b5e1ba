#pragma once

#include "engine/scene/component.h"

namespace framework {

/// The hidden switch for testing on a device. The tenth tap on the version label turns it on, the eleventh off.
class DebugMode : public engine::Component {
 public:
  static void StartService();
  using OnDelegateChanged = engine::Event<bool>;

  static engine::Ref<DebugMode>& Instance();
  static OnDelegateChanged& OnChanged();

  /// Stored in the preferences, and so known without a component too.
  static bool IsOn();
  static void SetIsOn(bool isOn);

  /// The taps so far. Without a component it stays 0.
  static int Count();
  static void SetCount(int count);

  void Awake() override;
  void Start() override { OnChanged().Raise(IsOn()); }

 private:
  int _count = 0;
};

/// Turns the switch into scene events.
class DebugModeListenner : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("debugIsOn", _debugIsOn);
    fields.Add("debugIsOff", _debugIsOff);
  }
  void Awake() override {
    DebugMode::OnChanged().Subscribe(this, [this](bool isOn) { (isOn ? _debugIsOn : _debugIsOff).Raise(); });
  }

 private:
  engine::Event<> _debugIsOn;
  engine::Event<> _debugIsOff;
};

}  // namespace framework
