/*
 * Keeps the running score, updates its labels and passes the points on to the goals. One call to
 * `AddScore` changes the total, the total of its kind, the best if it is beaten, the goal's
 * progress and, if asked, a caption.
 */
#include "gameplay/score/score_panel.h"

#include <fmt/core.h>

#include "framework/localisation/sl.h"
#include "gameplay/score/ride_context.h"
#include "gameplay/score/score_element.h"

namespace gameplay {
namespace {

using framework::Sl;

// A score's caption fades in, stays and fades out: seconds of game time.
constexpr float kCaptionFadeIn = 0.15f;
constexpr float kCaptionStay = 0.55f;
constexpr float kCaptionFadeOut = 0.25f;

// A penalty cannot take a total below 0: 30 with -50 gives 0. The sum is made in `double`, where
// two ints cannot overflow.
int Increased(int total, int amount) { return std::max(0, engine::TruncateToInt(double(total) + amount)); }

}  // namespace

std::string ScoreLine(std::string_view key, int score) { return fmt::format("{}: {}", Sl::GetValue(key), score); }

void ScorePanel::Describe(engine::Fields& fields) {
  fields.Add("mainScore", _mainScore);
  fields.Add("bestScore", _bestScore);
  fields.Add("scoreElementTemplate", _scoreElementTemplate);
  fields.Add("scoreElementsTransform", _scoreElementsTransform);
}

void ScorePanel::AddScore(int amount, ScoreType type, std::string_view desc, bool withElement) {
  if (IsDisabled) return;
  // Each total stops at 0 by itself, so the kinds need not sum to the score: with `Regular` 10 and
  // `Air` 50, a `Regular` -30 leaves 0 and 50 but a score of 30.
  _scores[type] = Increased(_scores[type], amount);
  _score = Increased(_score, amount);
  _mainScore->SetText(ScoreLine("SCORE", _score));
  if (_score > _best) SetBestScore(_score);

  // Goals receive the amount as given, not as cut off at 0.
  AdvanceGoal(data::GoalType::Score, float(amount));
  const RideContext* ride = RideContext::Current();
  if (ride && !ride->HasVehicle()) AdvanceGoal(data::GoalType::ScoreWithoutVehicle, float(amount));
  if (withElement && !desc.empty() && _scoreElementTemplate) ShowCaption(desc, amount);
}

void ScorePanel::SetBestScore(int bestScore) {
  _best = bestScore;
  _bestScore->SetText(ScoreLine("BEST", _best));
}

void ScorePanel::ClearScore() {
  _score = 0;
  _mainScore->SetText(ScoreLine("SCORE", 0));
}

void ScorePanel::ShowCaption(std::string_view desc, int amount) const {
  // For "air x2" and 50 points, only "air" is looked up, and " x2  +50" follows its translation.
  // Without a space, `find` gives `npos` and the whole text is the key.
  const std::string_view word = desc.substr(0, desc.find(' '));  // "air" of "air x2".
  const std::string caption = fmt::format("{}{}  +{}", Sl::GetValue(word), desc.substr(word.size()), amount);
  _scoreElementTemplate.Instantiate<ScoreElement>(_scoreElementsTransform)
      .Init(caption, kCaptionFadeIn, kCaptionStay, kCaptionFadeOut);
}

}  // namespace gameplay
