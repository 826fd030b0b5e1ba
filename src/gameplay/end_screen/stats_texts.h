#pragma once

#include "engine/ui/label.h"
#include "gameplay/end_screen/ride_result.h"

namespace gameplay {

/// The end screen's lines, one for each kind of score.
class StatsTexts {
 public:
  void Describe(engine::Fields& fields);

  void Fill(const RideResult& result) const;
  void SetCoins(std::string text) const { _coins->SetText(std::move(text)); }

 private:
  engine::Ref<engine::Label> _coins;
  engine::Ref<engine::Label> _damage;
  engine::Ref<engine::Label> _airTime;
  engine::Ref<engine::Label> _flips;
  engine::Ref<engine::Label> _boneBreaking;
  // These two lines may not apply; their "texts" are the nodes to hide then.
  engine::Ref<engine::Node> _dismembermentText;
  engine::Ref<engine::Label> _dismemberment;
  engine::Ref<engine::Node> _vehicleBreakingText;
  engine::Ref<engine::Label> _vehicleBreaking;
};

}  // namespace gameplay
