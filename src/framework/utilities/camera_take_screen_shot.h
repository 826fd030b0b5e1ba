#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/camera.h"

namespace framework {

/// Takes pictures for the store page and the like. An empty file name is replaced by one with the time in it.
class CameraTakeScreenShot : public engine::Component {
 public:
  /// What the camera sees, at a multiple of the screen's size.
  engine::Picture Screenshot() const;

  // Each writes a PNG and returns its path.
  /// To the desktop.
  std::filesystem::path SaveScreenshot(const std::string& fileName) const;
  std::filesystem::path SaveScreenshotToPersistentData(const std::string& fileName) const;
  /// The screen as it is, canvases included, to the desktop.
  static std::filesystem::path CaptureScreenshot();

  /// Shows each of the scene objects alone in turn, and saves a picture under its name.
  engine::Routine SaveAllScreenshot();

  void Describe(engine::Fields& fields) override {
    fields.Add("upScale", _upScale);
    fields.Add("cameraMain", _cameraMain);
    fields.Add("sceneObjects", _sceneObjects);
  }

 private:
  int _upScale = 4;
  engine::Ref<engine::Camera> _cameraMain;
  std::vector<engine::Ref<engine::Node>> _sceneObjects;
};

}  // namespace framework
