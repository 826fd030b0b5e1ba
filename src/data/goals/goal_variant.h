#pragma once

#include <functional>
#include <optional>

#include "data/goals/goal.h"

namespace data {

/// A template for a series of goals that differ only in their amount.
struct GoalVariant {
  GoalVariant(GoalType type, bool once, std::string add, int count, std::function<int(int)> amountFunc,
              int aperAfter = 0);

  /// None once the series is used up.
  std::optional<Goal> GetNextGoal(int reward);

  GoalType Type;
  bool InOneDismount;
  std::string Additional;
  int ApearAfter;                      ///< The series starts once the list has this many goals.
  std::function<int(int)> AmountFunc;  ///< The amount of the n-th goal, counted from 1.
  int Count;
  int Left;
};

}  // namespace data
