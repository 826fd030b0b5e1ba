#pragma once

#include <memory>
#include <set>

#include "data/records/custom_level.h"
#include "data/records/file_name.h"

namespace data {

/// The files of the player-made levels: "CustomLevels/" + name + ".lvl" in the data folder. Failures are logged.
class CustomLevelsManager {
 public:
  /// Makes the folder if it is not there.
  static void Check();
  static std::string CorrectName(std::string_view text) { return data::CorrectName(text); }
  /// Cleans the name itself.
  static std::string GetPath(std::string_view name, std::string_view extension);

  static bool CheckLevelExist(std::string_view name);
  /// Refuses a blank name. A failure leaves an earlier file whole.
  static bool SaveLevel(const CustomLevel& level);
  static void DeleteLevel(std::string_view name);

  /// Every level that can be read. The files of the cleaned names in `except` are not opened. Those in files
  /// of another name come last, so that an old copy does not take the place of the level that was saved since.
  static std::vector<std::shared_ptr<CustomLevel>> LoadLevels(const std::set<std::string>& except = {});
};

}  // namespace data
