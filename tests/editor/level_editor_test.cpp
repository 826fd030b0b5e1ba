/*
 * Plays whole editing sessions through the interface and then compares what is stored, what the
 * app holds in memory and what the scene shows. The fixture's helpers answer message boxes and
 * work the options panel, so that the tests read as a player's steps. Most of what is checked
 * concerns the moment of leaving the editor, by play or by exit, when the level is saved.
 * OnlyStoredLevel reads the level back from storage, apart from the copy in App.
 */
#include <fstream>
#include <sstream>

#include "editor_test.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/loading/loading.h"
#include "framework/panels/message_box.h"
#include "gameplay/hazards/saw.h"
#include "pilot/script.h"
#include "support/stored_files.h"

namespace editor {
namespace {

using data::App;
using data::CustomLevelsManager;
using data::PlayerData;
using test::IsAt;
using test::Placed;

class LevelEditorTest : public test::EditorTest {
 protected:
  // Waits for the question to appear before it types or confirms, since a tap sent too early would
  // miss the box. Without typed text it just confirms.
  void Answer(std::string_view question, std::string_view typed = {}) {
    game->UntilText(question);
    if (!typed.empty()) game->Type(typed);
    game->Tap("okButton");
  }
  void Rename(std::string_view name) {
    game->Tap("renameButton");
    Answer("Enter level name", name);
  }
  // Returns right after the confirmation. The caller waits for what follows, be it the menu or an
  // error message.
  void Exit() {
    game->Tap("exitButton");
    Answer("Do you want to exit");
  }
  // Expects the options panel to be closed and leaves it closed again. The waits give the panel
  // time to open and shut before the next tap.
  bool CanPlay() {
    game->Tap("levelEditorOptionsButton");
    game->Wait(0.5);
    const bool canPlay = engine::Scenes::FindNode("playButton")->RequireComponent<engine::Button>().IsInteractable();
    game->Tap("levelEditorOptionsButton");
    game->Wait(0.5);
    return canPlay;
  }
  // Returns a copy, so a level read before an action can be compared with one read after it. With
  // nothing stored, at(0) throws after the failed expectation.
  static data::CustomLevel OnlyStoredLevel() {
    const auto levels = CustomLevelsManager::LoadLevels();
    EXPECT_EQ(levels.size(), 1u);
    return *levels.at(0);
  }
};

TEST_F(LevelEditorTest, ANewLevelIsBuiltRiddenAndKept) {
  std::ifstream script(engine::Resources::SharePath("tests/editor/new_level.pilot"));
  std::ostringstream results;
  // The script file holds the player's steps; the checks below depend on the level it builds and
  // on the scene it ends in.
  pilot::RunScript(Launch({.scene = "1_Menu"}), script, results);

  const data::CustomLevel level = OnlyStoredLevel();
  EXPECT_EQ(level.Name, "Горка 1");
  EXPECT_TRUE(level.IsValid);
  EXPECT_GT(level.CameraPosition.X, 10);
  EXPECT_GT(level.CameraOrtho, 14);
  EXPECT_EQ(engine::Picture::PngSize(level.Image.value()), glm::ivec2(480, 360));
  EXPECT_TRUE(std::ranges::any_of(engine::Scenes::FindComponents<engine::Image>(), [](const engine::Image* image) {
    return image->GetSprite() && image->GetSprite().Size() == glm::vec2(480, 360);
  })) << "the list shows the thumbnail";
  // Fatal on a mismatch, because the lines below index into the list.
  ASSERT_EQ(level.LevelItemsInfo.size(), 4u);
  EXPECT_GT(level.LevelItemsInfo[1].Scale.X, 13);
  // The same direction as a turn of -15 degrees.
  EXPECT_NEAR(level.LevelItemsInfo[1].Rotation.Z, 345, 0.01);
  EXPECT_EQ(level.LevelItemsInfo[2].Speed, 5);
}

TEST_F(LevelEditorTest, EveryItemHasAnIconCanBeScaledAndStaysWhereItIsPut) {
  Open();
  for (const std::string& prop : App::PropNames()) {
    EXPECT_TRUE(prop == "None" || engine::Template::Exists("LevelEditorItems/" + prop)) << prop;
  }
  for (const engine::Template& each : engine::Template::LoadAll("LevelEditorItems")) {
    EXPECT_TRUE(engine::Sprite::Find("LevelEditorItemsIcons/" + each.Name())) << each.Name();
    Editor().AddLevelItem(each.Name());
    game->Wait(0.1);
    // All items are piled onto one point on purpose. After three seconds their bodies must still
    // be within 9 units of it, so neither gravity nor the overlaps may carry them off.
    Editor().SelectedItem()->GetNode().SetPosition(glm::vec2(100, 100));
  }
  game->Wait(3);
  for (const gameplay::LevelItem* item : Editor().LevelItems()) {
    EXPECT_GT(std::min(item->GetNode().Scale().x, item->GetNode().Scale().y), 1) << item->Name();
    for (const engine::Body* body : item->Content().GetComponentsInChildren<engine::Body>()) {
      EXPECT_LT(glm::distance(body->GetNode().Position2(), {100, 100}), 9) << body->GetNode().Path();
    }
  }
}

TEST_F(LevelEditorTest, InANewLevelsFirstViewItemsLandOnTheFloorBesideTheStart) {
  // No stored level is prepared here, so the editor opens on a new one.
  Launch({.scene = "4_LevelEditor"}).Wait(0.1);
  const glm::vec3 firstView = Camera().GetNode().Position();
  for (const engine::Template& each : engine::Template::LoadAll("LevelEditorItems")) {
    SCOPED_TRACE(each.Name());
    Camera().GetNode().SetPosition(firstView);  // A tall item's gizmo may have moved it.
    Editor().AddLevelItem(each.Name());
    const engine::Node& node = Editor().SelectedItem()->GetNode();
    // The centre lies half the height above zero, so the item's bottom rests on the floor at y =
    // 0; an item 6 high has its centre at 3.
    EXPECT_NEAR(node.Position().y, node.Scale().y / 2, test::kCloseEnough);
    EXPECT_LT(OnScreen(node.Position2()).x, 1200);
    game->Wait(0.1);
    EXPECT_FALSE(Editor().SelectedItem()->IsIntersected());
    game->Tap("deleteButton");
  }
}

TEST_F(LevelEditorTest, AClickSelectsButADragDoesNot) {
  Open({Placed("Block", {40, 20}, {30, 10}), Placed("Saw", {45, 20}, {4, 4}, 3)});
  // The camera stands at z = -100, so 0.3 puts the block behind the saw, which lies within its
  // outline. The click below must therefore pick the saw.
  Item(0).GetNode().SetPosition(glm::vec3(40, 20, 0.3f));
  const glm::vec2 saw = OnScreen({45, 20});
  // Eleven pixels count as a drag and leave the selection empty, while ten still count as a click.
  game->Drag(saw, saw + glm::vec2(11, 0));
  EXPECT_EQ(Editor().SelectedItem(), nullptr);
  game->Drag(saw, saw + glm::vec2(10, 0));
  ASSERT_EQ(Editor().SelectedItem(), &Item(1));

  game->Tap("cloneButton");
  EXPECT_EQ(Editor().SelectedItem(), &Item(2));
  // The copy is set off by one unit on both axes from the saw at (45, 20). It also keeps the speed
  // of 3, seen in the next check as a rotate speed of 450.
  EXPECT_THAT(Item(2).GetNode().Position(), IsAt(46, 21));
  EXPECT_EQ(Item(2).Content().GetComponentInChildren<gameplay::Saw>()->RotateSpeed(), 450);

  game->UseTouch(true);
  // Inside the block, which reaches from 25 to 55, but left of the saw and its copy. The later tap
  // at y = 9 is below the block's lower edge at 15, so it hits nothing and clears the selection.
  game->TapAt(OnScreen({35, 20}));
  EXPECT_EQ(Editor().SelectedItem(), &Item(0));
  EXPECT_EQ(engine::Scenes::FindNode("slider"), nullptr);
  game->TapAt(OnScreen({35, 9}));
  EXPECT_EQ(Editor().SelectedItem(), nullptr);
}

TEST_F(LevelEditorTest, OnlyItemsThatMindAnOverlapBlockPlay) {
  // The blocks share the stretch from x = 38 to 44, yet play stays allowed.
  Open({Placed("Block", {40, 20}, {8, 2}), Placed("Block", {42, 20}, {8, 2})});
  EXPECT_TRUE(CanPlay());

  Editor().AddLevelItem("Ball");
  EXPECT_FALSE(CanPlay());
  EXPECT_TRUE(Item(2).GetNode().Find("intersectedSprite")->IsActive());
  EXPECT_FALSE(Item(0).IsIntersected());
  for (int block = 0; block < 2; ++block) {
    // Index 0 both times: once the first block is deleted, the second takes its place and the ball
    // moves up behind it.
    Editor().SelectLevelItem(Item(0));
    game->Tap("deleteButton");
  }
  EXPECT_TRUE(CanPlay());

  engine::Scenes::FindNode("stickmanZone")->SetPosition(glm::vec2(0, 4));
  EXPECT_FALSE(CanPlay()) << "the start is in the floor";
}

TEST_F(LevelEditorTest, RenamingMovesTheFileAndTheRecordAndKeepsUnknownItems) {
  // No template has this name, so the editor cannot show the item, but saving must still write it
  // back unchanged.
  const data::LevelItemInfo unknown = Placed("Trampoline", {9, 9}, {2, 2}, 4);
  Open({unknown, Placed("Ball", {40, 20}, {3, 3})});
  game->Tap("levelEditorOptionsButton");
  // Nothing usable is left of this name, so it is refused and the question comes back. "Hi/ll"
  // loses its slash and clashes with "Hill", and "Dale." is kept as "Dale".
  Rename("?! ");
  Answer("can't be empty");
  Answer("Enter level name", "Hi/ll");
  Answer("Hill already exists");
  Answer("Enter level name", "Dale.");
  game->Tap("levelEditorOptionsButton");  // The new name outlasts the panel.
  game->Wait(0.5);
  game->Tap("levelEditorOptionsButton");
  game->Tap("playButton");
  game->UntilScene("2_Game");

  EXPECT_EQ(OnlyStoredLevel().Name, "Dale");
  // The order may change on saving. Only the unknown item is compared in full; the ball just has
  // to be there.
  EXPECT_THAT(OnlyStoredLevel().LevelItemsInfo, testing::UnorderedElementsAre(unknown, testing::_));
  EXPECT_EQ(PlayerData::GetLevelRecord("CustomDale"), 700);
  EXPECT_EQ(PlayerData::GetLevelRecord("CustomHill"), 0);
  ASSERT_EQ(App::CustomLevels().size(), 1u);
  EXPECT_EQ(App::CustomLevels()[0]->Name, "Dale");
}

TEST_F(LevelEditorTest, AFailedSaveLosesNothingAndHoldsThePlayerOnce) {
  Open();
  const data::CustomLevel before = OnlyStoredLevel();
  Editor().AddLevelItem("Ball");
  game->Tap("levelEditorOptionsButton");
  Rename("Dale");

  // Made after the rename and kept until the test ends. The stored level is still "Hill" at the
  // end, so a new name is written by the save and not when it is typed.
  const test::FullDisk full;
  game->Tap("playButton");
  Answer("Not enough free memory");
  Exit();
  Answer("Not enough free memory");
  EXPECT_FALSE(framework::Loading::IsVisible());
  EXPECT_EQ(engine::Scenes::ActiveName(), "4_LevelEditor");
  // The first exit stopped at the message and stayed in the editor. The second one goes through
  // although nothing could be saved.
  Exit();
  game->UntilScene("1_Menu");

  EXPECT_EQ(OnlyStoredLevel(), before);
  EXPECT_EQ(*App::CustomLevels().at(0), before);
  EXPECT_EQ(PlayerData::GetLevelRecord("CustomHill"), 700);
}

TEST_F(LevelEditorTest, TheThumbnailShowsTheOriginButNoGridOrStartZone) {
  Open({Placed("Ball", {60, 30}, {6, 6})});
  const engine::Picture picture = engine::Picture::DecodePng(Editor().GetScreenshot()).value();
  const engine::Pixel sky = engine::Pixel::From(App::BackGroundColor());
  // A grid line crossing this row would change a pixel, so the whole stretch has to be plain sky.
  for (int x = 0; x < 300; ++x) ASSERT_EQ(picture.At(x, 250), sky) << x;
  EXPECT_NE(picture.At(403, 102), sky);
  // Taking the picture must leave the editor's own view as it was.
  EXPECT_THAT(Camera().GetNode().Position(), IsAt(40, 20));
  EXPECT_EQ(Camera().OrthographicSize(), 14);
}

}  // namespace
}  // namespace editor
