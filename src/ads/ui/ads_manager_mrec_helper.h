#pragma once

#include "ads/facade/ads_manager.h"
#include "framework/panels/ui_anim.h"

namespace ads {

/// Takes the medium rectangle away when the panel on its node opens, which would otherwise lie under it.
class AdsManagerMrecHelper : public engine::Component {
 public:
  void HideMRec() { AdsManager::HideMrec(); }

  void Describe(engine::Fields& fields) override { fields.AddCall("HideMRec", this, &AdsManagerMrecHelper::HideMRec); }
  void Awake() override {
    using enum framework::UIAnimStatus;
    RequireComponent<framework::UIAnim>().OnAnimStatusChanged.Subscribe(this, [this](framework::UIAnimStatus status) {
      if (Enabled() && (status == IsShowing || status == IsShow)) HideMRec();
    });
  }
};

}  // namespace ads
