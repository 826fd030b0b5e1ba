#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace framework {

/// The version label, which is also the hidden switch of `DebugMode`.
class VersionInfo : public engine::Component {
 public:
  static void StartService();
  // For the application to tell. Every label follows.
  static void SetApplicationVersion(std::string version);
  /// It is 0 until the saved data has been loaded.
  static void SetBuildNumber(int number);

  void SetText(std::string text);

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override { Refresh(); }

 private:
  void Refresh();

  engine::Ref<engine::Label> _version;
  engine::Ref<engine::Button> _button;
};

}  // namespace framework
