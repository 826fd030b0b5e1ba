/*
 * Gives the editor tests a fixture that launches the editor scene on a prepared level and reaches
 * its objects. Open hands Launch a callback that stores the level and makes it the current one.
 * Afterwards the static accessors look up the editor, its items and the main camera afresh on each
 * call, so a test holds no stale pointers between steps.
 */
#pragma once

#include "data/records/custom_levels_manager.h"
#include "data/registry/app.h"
#include "editor/level_editor.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "support/pilot_test.h"

namespace test {

inline constexpr float kCloseEnough = 0.01f;

// Only x and y are compared, so a vec3 matches whatever its z.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(glm::vec2(arg), glm::vec2(x, y)) < kCloseEnough; }

inline data::LevelItemInfo Placed(std::string name, glm::vec2 position, glm::vec2 size, int speed = 0) {
  return {.Name = std::move(name), .Position = glm::vec3(position, 0), .Scale = glm::vec3(size, 1), .Speed = speed};
}

/// A test in the editor, looking at the empty sky about (40, 20).
class EditorTest : public PilotTest {
 protected:
  /// On the stored level "Hill", whose best score is 700.
  void Open(std::vector<data::LevelItemInfo> items = {}) {
    const auto prepare = [items] {
      auto level = std::make_shared<data::CustomLevel>("Hill");
      level->LevelItemsInfo = items;
      level->CameraPosition = {40, 20, -100};
      data::CustomLevelsManager::SaveLevel(*level);
      data::PlayerData::SetAndSaveLevelRecord("CustomHill", 700);
      data::App::CustomLevels() = {level};
      data::App::CustomLevel() = level;
    };
    Launch({.scene = "4_LevelEditor", .prepare = prepare}).Wait(0.1);
  }
  void DragBy(std::string_view target, glm::vec2 worldShift) {
    const glm::vec2 from = game->Reach(target);
    // The shift is added in world space and turned back into pixels, so a test's distances do not
    // depend on the zoom.
    game->Drag(from, OnScreen(Camera().ScreenToWorld(from) + worldShift));
  }

  // Needs the editor scene to be loaded, as the result of the lookup is dereferenced at once.
  static editor::LevelEditor& Editor() { return *engine::Scenes::FindComponent<editor::LevelEditor>(); }
  static gameplay::LevelItem& Item(size_t index) { return *Editor().LevelItems().at(index); }
  static engine::Camera& Camera() { return *engine::Camera::Main(); }
  static glm::vec2 OnScreen(glm::vec2 point) { return Camera().WorldToScreen(point); }
};

}  // namespace test
