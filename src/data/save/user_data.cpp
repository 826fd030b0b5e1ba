/*
 * Keeps the user's streaks and the rating that they move. A positive streak clears the opposite
 * one, and the argument-free SetLevelPoint then applies whichever is running, so the streak has to
 * be set first.
 */
#include "data/save/user_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/nrbf/members.h"

namespace data {

// With 0 as the first argument, max also turns a NaN into 0.
void UserData::SetLevelPoint(float points) { _levelPoint = std::max(0.f, points); }

void UserData::SetLevelPoint() {
  // The whole streak counts at each call, so a second call for the same result would apply it
  // twice. By default, 3 wins take 0.5 to 0.8; a loss after that gives 0.8 - 1, which is raised to
  // 0.
  SetLevelPoint(_levelPoint + WinPoint() * float(_winStreak) + LosePoint() * float(_loseStreak));
  engine::Log("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", _winStreak, _loseStreak, _levelPoint);
}

float UserData::WinPoint() {
  if (_winPoint <= 0) _winPoint = kDefaultWinPoint;
  return _winPoint;
}

float UserData::LosePoint() {
  if (_losePoint >= 0) _losePoint = kDefaultLosePoint;
  return _losePoint;
}

void UserData::SetWinStreak(int wins) {
  _winStreak = wins;
  // Setting a streak to 0 leaves the other one as it is.
  if (wins > 0) _loseStreak = 0;
}

void UserData::SetLoseStreak(int losses) {
  _loseStreak = losses;
  if (losses > 0) _winStreak = 0;
}

// A new user gets 1 / 1 = 1, and 3 wins in 9 plays give 4 / 10 = 0.4. Both sums are made in
// double, so adding one cannot overflow an integer.
float UserData::WinRate() const { return float((totalWin + 1.0) / (double(TotalPlay()) + 1)); }

void UserData::ListMembers(framework::nrbf::Members& members) {
  members.Add("totalWin", totalWin);
  members.Add("totalComplete", totalComplete);
  members.Add("_isFirstTime", isFirstTime);
  members.Add("_levelPoint", _levelPoint);
  members.Add("_winPoint", _winPoint);
  members.Add("_losePoint", _losePoint);
  members.Add("_winStreak", _winStreak);
  members.Add("_loseStreak", _loseStreak);
  members.Add("levelData", levelData);
  members.Add("shield", shield);
  members.Add("nitro", nitro);
  UserDataBase::ListMembers(members);
}

}  // namespace data
