/*
 * Hands out the goals of one series in order, counting down those left.
 */
#include "data/goals/goal_variant.h"

namespace data {

GoalVariant::GoalVariant(GoalType type, bool once, std::string add, int count, std::function<int(int)> amountFunc,
                         int aperAfter)
    : Type(type),
      InOneDismount(once),
      Additional(std::move(add)),
      ApearAfter(aperAfter),
      AmountFunc(std::move(amountFunc)),
      Count(count),
      Left(count) {}

std::optional<Goal> GoalVariant::GetNextGoal(int reward) {
  if (Left <= 0) return {};
  // With a `Count` of 10, the first call lowers `Left` to 9 and gets number 1; the last gets 10.
  const int number = Count - --Left;
  return Goal(reward, Type, AmountFunc ? AmountFunc(number) : 0, InOneDismount, Additional);
}

}  // namespace data
