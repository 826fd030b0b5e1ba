#pragma once

#include <optional>

#include "engine/ui/label.h"

namespace gameplay {

class EndScreen;
class FireWorks;
class Game;

/// Counts down once the figure lies still, and then settles the ride: record, goal, statistics and replay.
class RideFinish : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;

  /// Where the count-down or the verdict after it is, while it is shown.
  std::optional<engine::Rect> CaptionOnScreen() const;

  void DollOnMoveStart();
  void DollOnMoveEnd();

 private:
  engine::Routine EndCountDown(int amount = 3);
  void Announce(std::string text) const;
  void FreezeScore();
  void Settle();
  void SettleRecord();
  void SettleGoalAndShowResult();
  void HandOverReplay() const;

  engine::Ref<engine::Label> _countDownText;
  engine::Ref<EndScreen> _endScreen;
  engine::Ref<FireWorks> _fireWorks;

  engine::Ref<Game> _game;
  bool _completed = false;  ///< The count-down has run out, and nothing can take that back.
};

}  // namespace gameplay
