#pragma once

#include <vector>

#include "data/goals/goal.h"

namespace data {

/// The whole list of goals. Only the player's place in it is stored, so it must come out the same at every launch and
/// in every release: a change to the templates, the seed or the shuffle moves every player to another goal.
std::vector<Goal> GenerateGoals();

/// The coins that the first `count` goals pay together.
int TotalGoalRewards(int count);

}  // namespace data
