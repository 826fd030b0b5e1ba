#include "data/registry/app.h"
#include "support/pilot_test.h"
#include "support/stored_files.h"

namespace app {
namespace {

class BadDisk : public test::PilotTest {
 protected:
  ~BadDisk() override { log.reset(); }  // Failed writes are logged as exceptions, however many there are.

  void Tap(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) game->Tap(target);
  }
  void Answer(std::string_view question, std::string_view text = {}) {
    game->UntilText(question);
    game->Reach("okButton");
    if (!text.empty()) game->Type(text);
    game->Tap("okButton");
    game->Wait(1);
  }

  void ExpectPlayToGoOnAndSavesToBeRefused(const std::filesystem::path& home) {
    constexpr std::string_view kRefusal = "Not enough free memory";
    Launch({.home = home}).UntilScene("1_Menu");
    Tap({"optionsButton", "backupButton", "Save"});
    game->Wait(1);
    game->Tap("okButton");
    Answer(kRefusal);

    Tap({"editorButton", "newCustomlevelButton"});
    Answer("Enter level name", "Hill");
    game->UntilScene("4_LevelEditor");
    Tap({"levelEditorOptionsButton", "playButton"});
    Answer(kRefusal);
    Tap({"exitButton", "okButton"});
    Answer(kRefusal);
    Tap({"exitButton", "okButton"});
    game->UntilScene("1_Menu");
    EXPECT_THAT(data::App::CustomLevels(), testing::IsEmpty());

    Tap({"playButton", "Simple Stairs"});
    game->UntilScene("2_Game");
    game->Hold(0.45, "playButton");
    Tap({"replayButton", "saveButton"});
    Answer("Enter replay name", "Fall");
    Answer(kRefusal);
    EXPECT_THAT(data::App::ReplaysData(), testing::IsEmpty());
    EXPECT_THAT(pilot::TargetNames(), testing::Contains("saveButton"));
    game->Quit();
  }

  const engine::TemporaryFolder folder;
};

TEST_F(BadDisk, ThatIsFullFromTheFirstLaunch) {
  const test::FullDisk full;
  ExpectPlayToGoOnAndSavesToBeRefused(folder.Path());
}

TEST_F(BadDisk, OnWhichNothingCanBeCreated) {
  // Permissions would not stop root. A file in the way stops anyone.
  engine::ReplaceFile(folder.Path() / "file", test::BytesOf("x"));
  ExpectPlayToGoOnAndSavesToBeRefused(folder.Path() / "file" / "home");
}

}  // namespace
}  // namespace app
