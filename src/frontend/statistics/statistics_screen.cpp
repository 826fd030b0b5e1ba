/*
 * Adds one row per statistic to `_content`, pairing its localised name with the player's value.
 */
#include "frontend/statistics/statistics_screen.h"

#include "data/player/player_data.h"
#include "engine/ui/label.h"
#include "framework/localisation/sl.h"

namespace frontend {

void StatisticsScreen::Describe(engine::Fields& fields) {
  BaseMenuScreen::Describe(fields);
  fields.Add("statItem", _statItem);
  fields.Add("content", _content);
}

void StatisticsScreen::Start() {
  BaseMenuScreen::Start();
  for (int i = 0; i < data::kStatisticsCount; ++i) {
    // The index is cast straight to the enum, whose values must therefore run from 0 without gaps.
    const auto statistic = data::StatisticsName(i);
    const auto labels = _statItem.Instantiate(_content).GetComponentsInChildren<engine::Label>();
    // The enumerator's own name is the localisation key, so renaming one changes the text that is
    // looked up.
    labels.at(0)->SetText(framework::Sl::GetValue(engine::EnumName(statistic)));
    labels.at(1)->SetText(std::to_string(data::PlayerData::GetStatistics(statistic)));
  }
}

}  // namespace frontend
