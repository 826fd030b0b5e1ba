#pragma once

#include "engine/scene/component.h"

namespace services {

class AppsFlyerHelper;

/// The tracking-authorisation step of the start-up. This platform asks for none, so it only starts attribution.
class ATTHelper : public engine::Component {
 public:
  /// The one that woke last.
  static engine::Ref<ATTHelper>& Instance();
  /// Null without an instance.
  static services::AppsFlyerHelper* AppsFlyerHelper();
  static engine::Routine DOCheckATT();

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  engine::Ref<services::AppsFlyerHelper> _appsFlyerHelper;
};

}  // namespace services
