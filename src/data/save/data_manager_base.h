#pragma once

#include <string>

#include "data/save/file_data.h"
#include "engine/scene/component.h"

namespace data {

/// Names the save file, and reads and writes it.
class DataManagerBase : public engine::Component {
 public:
  static void StartService();
  /// The file's name without its extension: "game" until a manager has woken, then the application's identifier.
  static std::string& SAVEFILE();

  /// Deletes the save file and every preference, the player's coins and records among them.
  static void Reset();

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 protected:
  template <class T>
  static std::optional<T> Load() {
    return FileData::Load<T>(SAVEFILE());
  }
  template <class T>
  static void Save(const T& saveData, const FileData::ErrorCallback& onError = {}) {
    FileData::Save(SAVEFILE(), saveData, onError);
  }

  bool _loadOnStart = true;
  bool _saveOnPause = true;
  bool _saveOnQuit = true;  ///< `DataManager` saves on quitting whatever this says.
};

}  // namespace data
