/*
 * Feeds hand-built level records to LoadCustomLevel and checks the node tree that comes back. A
 * test fills the shared record first and then calls Load(), which builds the level and may move
 * the shared floor. The assertions read positions, names and components after some simulated time,
 * so physics has already acted on them.
 */
#include "gameplay/level/custom_level_loader.h"

#include "app/game_run.h"
#include "engine/assets/template.h"
#include "gameplay/hazards/saw.h"
#include "gameplay/level/level_item.h"
#include "replay/elements/replay_element.h"
#include "support/scene_test.h"

namespace gameplay {
namespace {

class CustomLevelLoaderTest : public test::RunTest<app::GameRun> {
 protected:
  engine::Node& Load() { return LoadCustomLevel(record, engine::Node::Create("stage"), floor).GetNode(); }

  data::CustomLevel record{"Hill"};
  engine::Node& floor = engine::Node::Create("floor");
};

TEST_F(CustomLevelLoaderTest, KeepsOnlyTheContentsAndPutsTheStartAtTheOrigin) {
  record.StickmanZonePosition = {3, 8, 0.1f};
  // The paths looked up below are 1, 3, 4 and 5 among four children, so numbers follow the place
  // in this list and the trampoline leaves a gap at 2.
  record.LevelItemsInfo = {
      {.Name = "Block", .Position = {23, 3, 0}, .Rotation = {0, 0, 90}, .Scale = {20, 2, 1}},
      {.Name = "Trampoline", .Scale = {2, 2, 1}},
      {.Name = "Saw", .Position = {50, 3, 0}, .Scale = {4, 4, 1}, .Speed = 99},
      {.Name = "Ball", .Position = {63, 13, 0}, .Scale = {3, 3, 1}, .IsKinematic = true},
      {.Name = "Ball", .Position = {73, 13, 0}, .Scale = {3, 3, 1}},
  };
  engine::Node& level = Load();
  Wait(0.5);

  EXPECT_EQ(level.Name(), "CustomHill");
  // Floor and contents shift by the same (-3, -3). The block shows it: its centre goes from (23,
  // 3) to (20, 0), and 20 by 2 turned by 90 degrees spans x 19 to 21 and y -10 to 10.
  EXPECT_EQ(floor.Position2(), glm::vec2(-3, -3));
  ASSERT_EQ(level.Children().size(), 4u);
  EXPECT_EQ(level.GetComponentInChildren<LevelItem>(), nullptr);
  const engine::Rect block = level.FindPath("1 content")->GetComponentInChildren<engine::Collider>()->Bounds();
  EXPECT_LT(glm::distance(block.min, {19, -10}) + glm::distance(block.max, {21, 10}), 0.01);
  EXPECT_EQ(level.FindPath("3 content")->GetComponentInChildren<Saw>()->RotateSpeed(), 1500);
  // Both balls start at 13 - 3 = 10. The kinematic one must still be there after half a second,
  // while the other has fallen.
  EXPECT_NEAR(level.FindPath("4 content/ball")->Position().y, 10, 0.01);
  EXPECT_LT(level.FindPath("5 content/ball")->Position().y, 8);
}

TEST_F(CustomLevelLoaderTest, WhateverMovesInAnItemIsRecordedUnderAPathOfItsOwn) {
  for (const engine::Template& each : engine::Template::LoadAll("LevelEditorItems")) {
    auto& item = each.Instantiate<LevelItem>();
    // Two copies of every item give equal names a chance to collide.
    record.LevelItemsInfo.insert(record.LevelItemsInfo.end(), 2, item.Info());
    item.GetNode().Destroy();
  }
  engine::Node& level = Load();
  Frames(2);
  for (const engine::Body* body : level.GetComponentsInChildren<engine::Body>()) {
    const std::string path = body->GetNode().Path();
    EXPECT_NE(body->GetComponent<replay::BaseReplayElement>(), nullptr) << path;
    // The level's own path and the slash after it are cut off. If two bodies shared a path, the
    // lookup could return just one of them and the check would fail for the other.
    EXPECT_EQ(level.FindPath(path.substr(level.Path().size() + 1)), &body->GetNode()) << path;
  }
}

}  // namespace
}  // namespace gameplay
