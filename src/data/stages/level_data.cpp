/*
 * Works out what the next level costs, spends progress on it, and lists the stored values once for
 * both assets and records.
 */
#include "data/stages/level_data.h"

#include <cmath>

#include "data/core/plain_names.h"
#include "data/core/saturated_sum.h"
#include "framework/nrbf/members.h"

namespace data {

float LevelData::ProcessComplete() const {
  // Base 1000, step 200 and scale 2 at level 3 give 1000 + floor(2 * 600) = 2200. With a step of 0
  // the cost is the base at every level.
  return float(processBase) + std::floor(processScale * (float(processStep) * float(Level())));
}

void LevelData::LevelUp() {
  if (!IsLevelUp()) return;
  // Must come before the level rises, which may change the cost. What is left carries over, and
  // one call takes one level at most.
  _process -= ProcessComplete();
  _level = SaturatedSum(Level(), 1);
}

template <class List>
void LevelData::ListValues(List& list) {
  list.Add("_process", _process);
  list.Add("_level", _level);
  list.Add("levelMax", levelMax);
  list.Add("processBase", processBase);
  list.Add("processStep", processStep);
  list.Add("processScale", processScale);
}

void LevelData::Describe(engine::Fields& fields) {
  PlainNames names{fields};
  ListValues(names);
}

void LevelData::ListMembers(framework::nrbf::Members& members) { ListValues(members); }

}  // namespace data
