#pragma once

#include <algorithm>

#include "framework/nrbf/stored_class.h"

namespace engine {
class Fields;
}

namespace data {

/// A level of experience, and the progress ("process") towards the next.
class LevelData {
 public:
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "LevelData"};

  float Process() const { return _process; }
  void SetProcess(float process) { _process = process; }
  int Level() const { return std::min(_level, levelMax); }
  void SetLevel(int level) { _level = level; }

  /// The progress that the next level takes.
  float ProcessComplete() const;
  /// As a fraction of that.
  float CurrentProcessPercent() const { return _process / ProcessComplete(); }
  bool IsLevelUp() const { return CurrentProcessPercent() >= 1; }
  /// There is no last step: at `levelMax` it can be taken again and again.
  bool IsLevelMax() const { return false; }
  /// Spends the progress on the next level, if there is enough.
  void LevelUp();

  void Describe(engine::Fields& fields);
  void ListMembers(framework::nrbf::Members& members);

  int levelMax = 10;
  int processBase = 1000;
  int processStep = 0;  ///< What each level adds to `processBase`, before `processScale`.
  float processScale = 1;

 private:
  template <class List>
  void ListValues(List& list);

  float _process = 0;
  int _level = 1;
};

}  // namespace data
