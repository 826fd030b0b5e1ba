/*
 * Turns a record's name into a path in the data folder and runs the caller's reader or writer on
 * it, logging the outcome. The typed work comes in as a callback from the header's templates, so
 * nothing here depends on the record's type. Writing, reading and deleting do nothing while the
 * folders are not open.
 */
#include "data/save/file_data.h"

#include "engine/core/log.h"
#include "engine/storage/folders.h"
#include "framework/utilities/date_time_converter.h"

namespace data {

std::filesystem::path FileData::PathOf(std::string_view fileName) {
  return engine::Folders::Data() / fmt::format("{}.gd", fileName);
}

void FileData::Write(std::string_view fileName, const std::function<void(const Path&)>& write,
                     const ErrorCallback& onError) {
  if (!engine::Folders::IsOpen()) return;
  try {
    const Path path = PathOf(fileName);
    // Asked before the write, since the file exists either way afterwards. Only an overwrite gets
    // the time in its log line.
    const bool isOverwrite = engine::FileExists(path);
    write(path);
    const std::string when = isOverwrite ? " " + framework::DateTimeConverter::ToText(engine::DateTime::Now()) : "";
    engine::Log("[FileData] Save Done: {}{}\n{}", fileName, when, path.string());
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    if (onError) onError(error);
  }
}

void FileData::Read(std::string_view fileName, const std::function<bool(const Path&)>& read) {
  if (!engine::Folders::IsOpen()) return;
  const Path path = PathOf(fileName);
  if (!engine::FileExists(path)) {
    // Nothing is wrong at a first launch, which makes the file when it first saves.
    const auto type = engine::Folders::IsFirstLaunch() ? engine::LogType::Log : engine::LogType::Warning;
    engine::WriteLog(type, fmt::format("[LoadData] Error {} NOT found", fileName));
  } else if (read(path)) {
    engine::Log("[LoadData] Done: {}", fileName);
  } else {
    // The file exists but its reader returned false.
    engine::SetAside(path);
  }
}

void FileData::Delete(std::string_view fileName) {
  if (engine::Folders::IsOpen()) engine::RemoveFile(PathOf(fileName));
}

}  // namespace data
