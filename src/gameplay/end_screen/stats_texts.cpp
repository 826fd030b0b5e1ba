/*
 * Writes the end screen's score lines for a settled ride: the points come from the score panel's
 * totals, the counts beside them from the doll and the vehicle. Fill needs a score panel and a
 * doll, while the vehicle may be absent. The coins line is left to SetCoins.
 */
#include "gameplay/end_screen/stats_texts.h"

#include <fmt/core.h>

#include "framework/localisation/sl.h"
#include "gameplay/doll/doll.h"
#include "gameplay/score/score_panel.h"
#include "gameplay/vehicle/vehicle.h"

namespace gameplay {

void StatsTexts::Describe(engine::Fields& fields) {
  fields.Add("coins", _coins);
  fields.Add("damage", _damage);
  fields.Add("airTime", _airTime);
  fields.Add("flips", _flips);
  fields.Add("boneBreaking", _boneBreaking);
  fields.Add("dismembermentText", _dismembermentText);
  fields.Add("dismemberment", _dismemberment);
  fields.Add("vehicleBreakingText", _vehicleBreakingText);
  fields.Add("vehicleBreaking", _vehicleBreaking);
}

void StatsTexts::Fill(const RideResult& result) const {
  const ScorePanel::Totals& scores = result.scorePanel->Scores();
  // The unit is looked up together with the count, so its wording can follow the number. With "{}
  // ({} {})", 500 points and 2 breaks give "500 (2 " and then the unit.
  const auto line = [&scores](fmt::format_string<int, int, std::string> format, ScoreType type, int count,
                              std::string_view unit) {
    return fmt::format(format, int(scores.at(type)), int(count), framework::Sl::GetValue(unit, count));
  };
  const Doll& doll = *result.doll;
  _damage->SetText(std::to_string(scores.at(ScoreType::Regular)));
  _airTime->SetText(line("{} (~ {} {})", ScoreType::Air, engine::RoundToInt(doll.TotalAirTime()), "NSeconds"));
  _flips->SetText(line("{} ({}  {})", ScoreType::Flip, doll.TotalFlipCount(), "NFlips"));
  _boneBreaking->SetText(line("{} ({} {})", ScoreType::BoneBreak, doll.TotalBoneBreaksCount(), "NTimes"));

  // Only the node is switched here; the label below is filled either way.
  _dismembermentText->SetActive(bool(doll.TearBloodTemplate));
  _dismemberment->SetText(line("{} ({} {})", ScoreType::Dismembered, int(doll.TearedParts().size()), "NParts"));
  _vehicleBreakingText->SetActive(result.vehicle);
  // There are no broken parts to count without a vehicle, so the label keeps its former text.
  if (!result.vehicle) return;
  _vehicleBreaking->SetText(
      line("{} ({} {})", ScoreType::VehicleBreak, result.vehicle->GetBrokenPartsCount(), "NParts"));
}

}  // namespace gameplay
