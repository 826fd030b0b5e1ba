#pragma once

#include <map>

#include "engine/assets/template.h"
#include "engine/ui/label.h"
#include "gameplay/score/score_type.h"

namespace gameplay {

/// "SCORE: 120", with the key's text in the player's language.
std::string ScoreLine(std::string_view key, int score);

/// Keeps and shows the ride's score, by kind and in all, beside the best.
class ScorePanel : public engine::Component {
 public:
  using Totals = std::map<ScoreType, int>;

  void Describe(engine::Fields& fields) override;

  /// With a `desc` and `withElement`, a caption pops up as well.
  void AddScore(int amount, ScoreType type, std::string_view desc = {}, bool withElement = true);
  void SetBestScore(int bestScore);
  void ClearScore();

  int Score() const { return _score; }
  int BestScore() const { return _best; }
  const Totals& Scores() const { return _scores; }

  /// Once set, scores are ignored.
  bool IsDisabled = false;

 private:
  void ShowCaption(std::string_view desc, int amount) const;

  engine::Ref<engine::Label> _mainScore;
  engine::Ref<engine::Label> _bestScore;
  engine::Template _scoreElementTemplate;
  engine::Ref<engine::Node> _scoreElementsTransform;

  int _score = 0;
  int _best = 0;
  Totals _scores = {{ScoreType::Regular, 0},      {ScoreType::BoneBreak, 0}, {ScoreType::Dismembered, 0},
                    {ScoreType::VehicleBreak, 0}, {ScoreType::Air, 0},       {ScoreType::Flip, 0}};
};

}  // namespace gameplay
