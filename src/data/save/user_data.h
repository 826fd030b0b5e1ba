#pragma once

#include "data/save/user_data_base.h"
#include "data/stages/level_data.h"

namespace data {

/// The game's totals about the user.
class UserData : public UserDataBase {
 public:
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "UserData"};

  UserData() { levelData.processScale = 2; }

  /// A rating that winning streaks raise and losing streaks lower; never negative.
  float LevelPoint() const { return _levelPoint; }
  void SetLevelPoint(float points);
  /// Applies the streaks to it.
  void SetLevelPoint();

  /// What each win of a streak adds; always positive.
  float WinPoint();
  void SetWinPoint(float points) { _winPoint = points; }
  /// What each loss of a streak adds; always negative.
  float LosePoint();
  void SetLosePoint(float points) { _losePoint = points; }

  // Either streak ends the other.
  int WinStreak() const { return _winStreak; }
  void SetWinStreak(int wins);
  int LoseStreak() const { return _loseStreak; }
  void SetLoseStreak(int losses);

  /// Wins per play, with one of each thrown in so that a new user has a rate.
  float WinRate() const;

  void ListMembers(framework::nrbf::Members& members);

  int totalWin = 0;
  int totalComplete = 0;
  bool isFirstTime = true;
  LevelData levelData;
  float shield = 0;
  int nitro = 0;

 private:
  static constexpr float kDefaultWinPoint = 0.1f;
  static constexpr float kDefaultLosePoint = -1;

  float _levelPoint = 0.5f;
  float _winPoint = kDefaultWinPoint;
  float _losePoint = kDefaultLosePoint;
  int _winStreak = 0;
  int _loseStreak = 0;
};

}  // namespace data
