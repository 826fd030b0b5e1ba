/*
 * Keeps one save file name for the whole run, under which the file is read, written and deleted.
 */
#include "data/save/data_manager_base.h"

#include "engine/core/slot.h"
#include "engine/runtime/application.h"
#include "engine/storage/preferences.h"

namespace data {
namespace {

struct SaveFile {
  std::string name = "game";
};

}  // namespace

std::string& DataManagerBase::SAVEFILE() { return engine::Slot<SaveFile>().name; }

void DataManagerBase::Reset() {
  engine::Preferences::DeleteAll();
  engine::Preferences::Flush();
  FileData::Delete(SAVEFILE());
}

void DataManagerBase::Describe(engine::Fields& fields) {
  fields.Add("loadOnStart", _loadOnStart);
  fields.Add("saveOnPause", _saveOnPause);
  fields.Add("saveOnQuit", _saveOnQuit);
}

// The name is shared by all managers and must be set before the first load or save, or those would
// use "game".
void DataManagerBase::Awake() { SAVEFILE() = engine::Application::Identifier(); }

void DataManagerBase::StartService() { engine::StartSlot<SaveFile>(); }

}  // namespace data
