#pragma once

#include "gameplay/score/score_panel.h"
#include "replay/elements/base_replay_element.h"

namespace gameplay {

/// Records the score in the game scene, and shows it in the replay scene.
class ScoreReplayElement : public replay::BaseReplayElement {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("scorePanel", _scorePanel);
    fields.Add("scoreReplayText", _scoreReplayText);
    fields.AddChannel("_score", _score);
  }
  void PrepareToRecord() override {
    AddCurve("ScoreReplayElement", "_score", [panel = _scorePanel] { return float(panel->Score()); });
  }
  void LateUpdate() override {
    if (_scoreReplayText) _scoreReplayText->SetText(ScoreLine("SCORE", engine::TruncateToInt(_score)));
  }

 private:
  engine::Ref<ScorePanel> _scorePanel;
  engine::Ref<engine::Label> _scoreReplayText;
  float _score = 0;
};

}  // namespace gameplay
