/*
 * Turns what a camera sees, or what is on the screen, into a PNG on disk. The savers differ in the
 * picture and the folder that they hand to one helper, which settles the name, writes the file and
 * returns the full path. The routine for the scene objects goes through the same desktop saver,
 * one picture for each object.
 */
#include "framework/utilities/camera_take_screen_shot.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/core/date_time.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace framework {
namespace {

using Path = std::filesystem::path;

Path DesktopFolder() {
  const char* userHome = std::getenv("HOME");
  // `HOME` may be unset, and a path must not be built from null.
  return (userHome ? Path(userHome) : engine::Folders::Home()) / "Desktop";
}

// The time goes down to the second, so two pictures within one second get the same name.
std::string TimeStampedName() {
  const engine::DateTime::Calendar now = engine::DateTime::Now().ToCalendar();
  return fmt::format("SS-{:04}.{:02}.{:02}.{:02}.{:02}.{:02}.png", now.year, now.month, now.day, now.hour, now.minute,
                     now.second);
}

Path Save(const engine::Picture& picture, const Path& folder, const std::string& fileName) {
  // A given name is used as it stands; no extension is added.
  const Path path = folder / (fileName.empty() ? TimeStampedName() : fileName);
  engine::ReplaceFile(path, picture.EncodePng());
  return path;
}

}  // namespace

engine::Picture CameraTakeScreenShot::Screenshot() const {
  return _cameraMain->Render(engine::Screen::Size() * _upScale);
}

Path CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) const {
  return Save(Screenshot(), DesktopFolder(), fileName);
}

Path CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) const {
  return Save(Screenshot(), engine::Folders::Data(), fileName);
}

Path CameraTakeScreenShot::CaptureScreenshot() { return Save(engine::Drawing::CaptureScreen(), DesktopFolder(), ""); }

engine::Routine CameraTakeScreenShot::SaveAllScreenshot() {
  for (const auto& shown : _sceneObjects) {
    // Every flag is written anew in each round. The last object stays active at the end.
    for (const auto& each : _sceneObjects) each->SetActive(each == shown);
    co_await engine::EndOfFrame();
    SaveScreenshot(shown->Name() + ".png");
    co_await engine::EndOfFrame();
  }
}

}  // namespace framework
