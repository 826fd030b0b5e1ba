#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ads {

/// Ties the toggle or button on its node to an entry of the debug switchboard.
class AdsManagerUI : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("eventName", _eventName); }
  void Awake() override;
  void OnEnable() override;

 private:
  std::string _eventName;
};

}  // namespace ads
