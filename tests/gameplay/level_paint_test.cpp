/*
 * Spawns a camera, a floor, dust and a small level, then paints them through App::SetLevelColors
 * and reads the colors back by node name. The camera and the level are passed in separate calls,
 * so that each argument's effect shows by itself.
 */
#include "app/game_run.h"
#include "data/registry/app.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "support/scene_test.h"

namespace gameplay {
namespace {

using data::App;
using engine::Color;
using LevelPaint = test::RunTest<app::GameRun>;

Color ColorOf(std::string_view node) {
  return engine::Scenes::FindNode(node)->RequireComponent<engine::Renderer>().GetColor();
}

TEST_F(LevelPaint, ReachesCameraFloorGroundAndDustButNotPadsOrScenery) {
  auto& camera = test::Spawn(R"({"Camera": {}})").RequireComponent<engine::Camera>();
  test::Spawn(R"({"name": "Floor", "ShapeRenderer": {}})");
  engine::Template::Load("Effects/Particles").Instantiate();
  engine::Node& level = test::Spawn(R"({"children": [{"name": "step", "ShapeRenderer": {}, "Ground": {}},
                                                     {"name": "pad", "ShapeRenderer": {}, "Ground": {}, "Bouncy": {}},
                                                     {"name": "sign", "ShapeRenderer": {}}]})");
  const float dustAlpha = ColorOf("Dust").a;
  const Color ground{0.125f, 0.25f, 0.5f};
  App::SetGroundColor(ground);

  // Without a level only the camera changes: the floor is still white although the ground color
  // was set before.
  App::SetLevelColors(&camera, nullptr);
  EXPECT_EQ(camera.BackgroundColor(), App::BackGroundColors()[0]);
  EXPECT_EQ(ColorOf("Floor"), engine::kWhite);

  App::SetLevelColors(nullptr, &level);
  for (const char* painted : {"Floor", "step"}) EXPECT_EQ(ColorOf(painted), ground) << painted;
  for (const char* spared : {"pad", "sign"}) EXPECT_EQ(ColorOf(spared), engine::kWhite) << spared;
  // Dust takes twice the ground color, 0.125, 0.25, 0.5 becoming 0.25, 0.5, 1, and keeps the alpha
  // it had before painting.
  EXPECT_EQ(ColorOf("Dust"), (Color{0.25f, 0.5f, 1, dustAlpha}));
}

}  // namespace
}  // namespace gameplay
