/*
 * Plays the menus as a player would, by tapping, typing and restarting, and then checks which
 * scene is reached, which texts are visible and what has been saved. Most tests start with Open,
 * which puts a known sum of coins in the save before the start scene runs, and go on with Tap,
 * which lets the panels settle after each press. Where presses have to come faster than that, or
 * one entry of a list is meant, the button's click event is raised directly through ButtonOf.
 * Money is read back from the save file, so a change that stayed in memory fails the test.
 */
#include "data/backup/backup.h"
#include "data/backup/backup_manager.h"
#include "data/records/custom_level.h"
#include "data/records/custom_levels_manager.h"
#include "data/records/replay.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/nrbf/nrbf.h"
#include "frontend/customization/list_field.h"
#include "frontend/lists/culling.h"
#include "services/analytics/firebase_manager.h"
#include "support/pilot_test.h"
#include "support/stored_files.h"

namespace test {
namespace {

using data::App;
using data::CustomLevelsManager;
using data::PlayerData;
using data::ReplayFiles;
using engine::Scenes;
using pilot::IsTextVisible;

class Menu : public PilotTest {
 protected:
  /// `prepare` runs before the start stage.
  void Open(int coins = 100, const std::function<void()>& prepare = {}, uint64_t seed = 1) {
    // The lambda copies its captures, so it does not depend on the lifetime of the arguments of
    // Open. The coins are written before `prepare` runs, which lets `prepare` overrule them.
    Launch({.seed = seed, .scene = "0_Start", .prepare = [=] {
              App::UserData().Coins.SetAndSave(coins);
              if (prepare) prepare();
            }});
    game->Reach("playButton");
  }
  // Waits after each target, because the next one may be on a panel that is still moving in. Tests
  // that want a press during the movement call game->Tap instead.
  void Tap(std::initializer_list<std::string_view> targets) {
    for (std::string_view target : targets) {
      game->Tap(target);
      game->UntilPanelsRest();
    }
  }
  static int Coins() { return App::UserData().Coins.GetFromFile(); }
  // Searches below the entry's own node, since the entries of a list have buttons of the same
  // name. The entry must exist: the result of the search is dereferenced unchecked.
  static engine::Button& ButtonOf(std::string_view entry, std::string_view button) {
    return Scenes::FindNode(entry)->Find(button)->RequireComponent<engine::Button>();
  }
  /// The names of a list's entries, in order.
  static std::vector<std::string> Entries(std::string_view screen) {
    std::vector<std::string> names;
    for (engine::Node* entry : Scenes::FindNode(screen)->Find("content")->Children()) names.push_back(entry->Name());
    return names;
  }
};

TEST_F(Menu, TheSoundSwitchSilencesClicksAndCoinsTooAndIsRemembered) {
  Open();
  Tap({"optionsButton", "soundButton"});
  EXPECT_EQ(engine::Audio().Listener().volume, 0);

  // The second look at the volume comes after a restart, so it can only pass if the switch was
  // stored and applied again at the start.
  game->Restart();
  game->Reach("playButton");
  EXPECT_EQ(engine::Audio().Listener().volume, 0);
  Tap({"optionsButton", "soundButton"});
  EXPECT_EQ(engine::Audio().Listener().volume, 1);
}

TEST_F(Menu, TheStartStagePricesTheLevelsAndSendsOnlyANewPlayerToTheFirstLevel) {
  struct Case {
    bool play;
    std::string level;
    int session;
    std::string scene;
  };
  // Only the first case meets all the conditions for going straight to the game: FTUE_Play is set,
  // the level exists and the session is the first. Each of the other three breaks exactly one of
  // them and has to end in the menu.
  for (const Case& each : {Case{true, "Pinball", 1, "2_Game"}, Case{true, "Pinball", 2, "1_Menu"},
                           Case{false, "Pinball", 1, "1_Menu"}, Case{true, "Nowhere", 1, "1_Menu"}}) {
    // The data is loaded by hand from an empty scene, so that the config and the session can be
    // changed before the start scene reads them.
    Launch({.scene = "Empty"});
    engine::StartRoutine(nullptr, data::DataManager::DOLoad());
    game->Until("the data", data::DataManager::IsLoaded);
    // Assigning a default config first keeps the values of the previous case, and of the loaded
    // data, out of this one.
    data::GameConfig& config = *data::DataManager::GameConfig() = {};
    config.FTUE_Play = each.play;
    config.FTUE_Level = each.level;
    data::DataManager::UserData()->SetSession(each.session);
    Scenes::Load("0_Start");
    game->UntilScene(each.scene);
    EXPECT_EQ(App::CurrentLevelName() == "Pinball", each.scene == "2_Game");
  }
  // Pairs the price in coins with the number of ads. The levels read here are those left by the
  // last start stage above: the one at index 3 costs 1500 coins or 3 ads, the one at index 0
  // nothing.
  const auto offer = [](size_t i) { return std::pair(App::Levels()[i].price(), App::Levels()[i].ads()); };
  EXPECT_EQ(offer(0), std::pair(0, 0));
  EXPECT_EQ(offer(2), std::pair(1000, 0));
  EXPECT_EQ(offer(3), std::pair(1500, 3));
}

TEST_F(Menu, EveryCrashFreezesAndTheNextSceneRunsAtFullSpeed) {
  // Twelve seeds give twelve different runs of the start. The time scale must have dropped to 0.01
  // within two seconds in each of them, and the seed is printed for the one that fails.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Open(100, {}, seed);
    game->Wait(2);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.01f) << "seed " << seed;
  }
  // The last run is still frozen here, so the scale of 1 below must come from the change of scene.
  Scenes::Load("Empty");
  game->UntilScene("Empty");
  EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(Menu, TheBackButtonIsOnEveryScreenButTheMainOneAndASecondRequestIsDropped) {
  Open();
  EXPECT_FALSE(pilot::Locate("backButton"));
  // Both clicks are raised with no frame between them, which taps could not do. The first one
  // wins: the level list opens and the request for the statistics is lost.
  ButtonOf("MainScreen", "playButton").onClick.Raise();
  ButtonOf("MainScreen", "statisticsButton").onClick.Raise();
  game->UntilPanelsRest();
  EXPECT_TRUE(IsTextVisible("LEVEL SELECT"));
  EXPECT_EQ(Entries("LevelsScreen").back(), "comingSoon");
  Tap({"backButton"});
  EXPECT_FALSE(pilot::Locate("backButton"));
  EXPECT_TRUE(pilot::Locate("playButton"));
}

TEST_F(Menu, ADoubleTapWhileTheMainScreenIsComingBackLeavesAWayBack) {
  Open();
  Tap({"statisticsButton"});
  // Taps without waiting, so that the main screen is still on its way in when its play button is
  // clicked twice, two frames apart.
  game->Tap("backButton");
  for (int tap = 0; tap < 2; ++tap) {
    game->Frames(2);
    ButtonOf("MainScreen", "playButton").onClick.Raise();
  }
  game->UntilPanelsRest();
  // An assertion, not an expectation, since the tap that follows needs the button. Whichever
  // clicks counted, the player must be able to get back from where they led.
  ASSERT_TRUE(pilot::Locate("backButton"));
  Tap({"backButton"});
  EXPECT_TRUE(pilot::Locate("playButton"));
}

TEST_F(Menu, ALevelIsChargedOnceHoweverFastItsButtonsAreTapped) {
  // The three orders are buying twice, buying and then entering, and entering and then buying. In
  // each the two clicks come within one frame, and the level must open with its price taken from
  // the 1000 coins exactly once.
  for (const auto& buttons :
       {std::array{"buyButton", "buyButton"}, {"buyButton", "Slide Down"}, {"Slide Down", "buyButton"}}) {
    Open(1000);
    Tap({"playButton"});
    for (const char* button : buttons) ButtonOf("Slide Down", button).onClick.Raise();
    game->UntilScene("2_Game");
    EXPECT_EQ(Coins(), 1000 - App::Levels()[1].price());
    EXPECT_TRUE(PlayerData::GetItemBuyStatus("Slide Down"));
  }
}

TEST_F(Menu, ALevelBeyondThePlayersMeansOpensTheShopOrIsLentForAVideo) {
  Launch();
  Tap({"playButton", "Try NOW"});
  game->UntilText("Reward earned");
  game->Tap("adCloseButton");
  game->UntilScene("2_Game");
  EXPECT_EQ(App::CurrentLevelName(), App::Levels()[6].name);
  // Watching the video opens the level for this ride only: it is not recorded as bought.
  EXPECT_FALSE(PlayerData::GetItemBuyStatus(App::CurrentLevelName()));

  // With 149 coins the level is out of reach, so tapping it must bring up the offer of coins and
  // leave the balance alone.
  Open(149);
  Tap({"playButton", "Slide Down"});
  EXPECT_TRUE(IsTextVisible("Need more coins?"));
  EXPECT_EQ(Coins(), 149);
}

TEST_F(Menu, ALockedEditorIsNeverSold) {
  // One coin below 100,000 the button is dead, and from 100,000 on it can be pressed. The
  // announcement appears only in the case with 1,000,000, and no case may cost the player a coin.
  for (const auto& [coins, isEnabled, announces] :
       {std::tuple{99'999, false, false}, {100'000, true, false}, {1'000'000, true, true}}) {
    // Marks the editor as not bought before the start, so that the state of the button depends on
    // the coins alone.
    Open(coins, [] { PlayerData::SetAndSaveItemBuyStatus(data::kLevelEditorItem, false); });
    EXPECT_EQ(ButtonOf("MainScreen", "editorButton").IsInteractable(), isEnabled);
    if (isEnabled) Tap({"editorButton"});
    EXPECT_EQ(IsTextVisible("LEVEL EDITOR is coming soon"), announces);
    EXPECT_EQ(Coins(), coins);
  }
}

TEST_F(Menu, APushMessagePaysOnceAndTheLogoAtEveryEleventhTap) {
  Open(0, [] { services::FirebaseManager::FirebaseMessage().emplace(); });
  // The reference becomes empty when its node is destroyed. The wait below uses that to tell the
  // new main screen from the old one, which has the same name.
  const engine::Ref<engine::Node> first = Scenes::FindNode("MainScreen");
  Scenes::Load("1_Menu");
  game->Until("the menu again", [&first] { return !first && Scenes::FindNode("MainScreen"); });
  game->UntilPanelsRest();
  // The menu has been entered twice by now, but the message has paid its 500 only once.
  EXPECT_EQ(Coins(), 500);

  // Ten taps leave the balance as it was and the eleventh adds 500, so the rounds go from 500 to
  // 1000 and from 1000 to 1500. The second round shows that the count begins again after a
  // payment.
  for (int round = 1; round <= 2; ++round) {
    for (int tap = 0; tap < 10; ++tap) game->Tap("logo");
    EXPECT_EQ(Coins(), 500 * round);
    Tap({"logo", "okButton"});
    EXPECT_EQ(Coins(), 500 * round + 500);
  }
}

TEST_F(Menu, ABackupThatFailsSaysWhy) {
  Open();
  Tap({"optionsButton", "backupButton", "Load", "okButton"});
  EXPECT_TRUE(IsTextVisible("Backup file not found!"));

  engine::ReplaceFile(data::BackupManager::Path(), BytesOf("no backup"));
  Tap({"okButton", "backupButton", "Load", "okButton"});
  EXPECT_TRUE(IsTextVisible("Backup file is damaged!"));

  Tap({"okButton", "backupButton", "Save"});
  // The disk fills up only once the question is open, just before the save is confirmed, and stays
  // full until the end of the test. The failed write accounts for the one expected exception.
  const FullDisk fullDisk;
  expectedExceptions = 1;
  Tap({"okButton"});
  EXPECT_TRUE(IsTextVisible("Not enough free memory"));
}

TEST_F(Menu, ARestoreTellsWhatItCouldNotSaveOnce) {
  Open(100, [] {
    data::Backup backup{.Coins = 300};
    // "Hill" can be saved, but "?!" cannot serve as a level name, so only the latter may turn up
    // in the message.
    backup.Customlevels = {data::CustomLevel("Hill"), data::CustomLevel("?!")};
    // "Lost" has a record but no replay to go with it, which makes it the second thing that the
    // message has to list.
    backup.ReplaysData = {{"Lost", data::DismountData("Simple", "Simple Stairs", 0, {}, {}, 70)}};
    framework::nrbf::WriteFile(data::BackupManager::Path(), backup);
  });
  Tap({"optionsButton", "backupButton", "Load", "okButton"});
  game->UntilText("could not be saved");
  EXPECT_TRUE(IsTextVisible("The backup is restored, except for what could not be saved:\nLevel: ?!\nReplay: Lost"));
  EXPECT_EQ(Coins(), 300);

  // Changes screens once the message is closed, to show that it does not come up again with the
  // next panel.
  Tap({"okButton", "playButton", "backButton"});
  EXPECT_FALSE(IsTextVisible("could not be saved"));
}

TEST_F(Menu, ReplaysAreDescribedDeletedAndOpened) {
  Open(100, [] {
    // The ride without a vehicle checks that its line is left out of the description, and the
    // other that it is put in.
    for (const auto& [name, vehicle] : {std::pair{"Walk", std::optional<std::string>()}, {"Drive", "Shop Cart"}}) {
      const data::DismountData ride("Simple", "Simple Stairs", 0, vehicle, {}, 70);
      ReplayFiles::SaveReplay(name, data::Replay(), &ride);
    }
  });
  Tap({"replaysButton"});
  EXPECT_TRUE(IsTextVisible("Level: Simple Stairs\nScore: 70"));
  EXPECT_TRUE(IsTextVisible("Level: Simple Stairs\nVehicle: Shop Cart\nScore: 70"));

  // The first round cancels and the second confirms. The check at the top of the second round is
  // what proves that cancelling kept the replay.
  for (const std::string_view answer : {"cancelButton", "okButton"}) {
    EXPECT_TRUE(ReplayFiles::CheckReplayExist("Walk"));
    ButtonOf("Walk", "removeButton").onClick.Raise();
    Tap({answer});
  }
  EXPECT_FALSE(ReplayFiles::CheckReplayExist("Walk") || ReplayFiles::CheckReplayAdditionalDataExist("Walk"));
  EXPECT_THAT(Entries("ReplaysScreen"), testing::ElementsAre("Drive"));

  game->Tap("Drive");
  game->UntilScene("3_Replay");
  EXPECT_TRUE(App::ReplayFromMenu() && App::Replay());
  EXPECT_EQ(App::ReplayData()->Vehicle(), "Shop Cart");
}

TEST_F(Menu, CustomLevelsAreListedNewestFirstEvenWithoutAThumbnail) {
  Open(100, [] {
    // Saved in the order 10, 12, 11, which is neither the expected order of 12, 11, 10 nor its
    // reverse, so the list cannot be right by accident.
    for (const auto& [name, hour] : {std::pair{"Ten", 10}, {"Noon", 12}, {"Eleven", 11}}) {
      data::CustomLevel level(name);
      level.Time = engine::DateTime::From({2026, 1, 1, hour});
      // Only "Noon" is invalid. It is still listed, with the reason, but cannot be opened.
      level.IsValid = hour != 12;
      // These bytes cannot be decoded as an image, while the other two levels have none at all.
      // Neither may keep an entry off the list.
      if (hour == 11) level.Image = BytesOf("no picture");
      CustomLevelsManager::SaveLevel(level);
      // Gives each level a record, so that the test can see below that deleting "Ten" clears its
      // record along with its file.
      PlayerData::SetAndSaveLevelRecord(level.RecordName(), hour);
    }
  });
  Tap({"editorButton"});
  EXPECT_THAT(Entries("CustomLevelsScreen"), testing::ElementsAre("Noon", "Eleven", "Ten", "newCustomlevelButton"));
  EXPECT_FALSE(ButtonOf("Noon", "Noon").IsInteractable());
  EXPECT_TRUE(IsTextVisible("Items overlap"));

  Tap({"NEW LEVEL", "okButton"});
  EXPECT_TRUE(IsTextVisible("Level name can't be empty"));
  Tap({"okButton"});
  game->Type("Ten");
  Tap({"okButton"});
  EXPECT_TRUE(IsTextVisible("Level with name Ten already exists"));
  Tap({"okButton", "cancelButton"});

  ButtonOf("Ten", "deleteButton").onClick.Raise();
  Tap({"okButton"});
  EXPECT_FALSE(CustomLevelsManager::CheckLevelExist("Ten"));
  EXPECT_EQ(PlayerData::GetLevelRecord("CustomTen"), 0);

  game->Tap("Eleven");
  game->UntilScene("2_Game");
  // All custom levels run under the level name "Custom"; which one is being played has to be read
  // from App::CustomLevel.
  EXPECT_EQ(App::CurrentLevelName(), "Custom");
  EXPECT_EQ(App::CustomLevel()->Name, "Eleven");
}

TEST_F(Menu, AColourStopsAtTheEndOfItsPaletteAndIsSavedOnLeavingTheScreenOrTheGame) {
  const std::pair<const char*, std::function<void()>> waysOut[] = {
      {"back", [this] { Tap({"backButton"}); }},
      {"background", [this] { game->Background(); }},
      {"close", [this] { game->Quit(); }},
  };
  for (const auto& [way, leave] : waysOut) {
    SCOPED_TRACE(way);
    // 99 lies far beyond the palette and must count as its end: the next button is dead, and one
    // step back from index 8 gives 7.
    Open(100, [] { App::UserData().GroundColor.SetAndSave(99); });
    Tap({"customizationButton"});
    EXPECT_FALSE(ButtonOf("groundField", "groundNext").IsInteractable());
    Tap({"groundPrev"});
    EXPECT_EQ(App::GroundColor(), App::GroundColors()[7]);
    // The choice already shows in the game, but the file keeps the old 99 until the screen or the
    // game is left.
    EXPECT_EQ(App::UserData().GroundColor.GetFromFile(), 99);
    leave();
    EXPECT_EQ(App::UserData().GroundColor.GetFromFile(), 7);
  }
}

TEST_F(Menu, AListFieldLoopsAndShowsItsTextsAndRamp) {
  Launch({.scene = "Empty"});
  // The label and the field share one node, which is why valueText is ".".
  engine::Node& node = Spawn(R"({"Label": {}, "ListField": {"valueText": ".", "maxValue": 3, "loop": true,
                                 "textValues": ["a", "b"], "useColors": true, "minColor": "#000000"}})");
  auto& field = node.RequireComponent<frontend::ListField>();
  const auto& label = node.RequireComponent<engine::Label>();
  field.TextValueProcessor = [](const std::string& text) { return text + ";"; };
  std::string shown;
  // Reads the label inside the handler, so the string also proves that the text is up to date by
  // the time the event is raised.
  field.ValueChanged.Subscribe(nullptr, [&] { shown += label.Text(); });

  // Values run from 1 to 3, with texts for 1 and 2 only. 9 is cut to 3 and shown as a number, Next
  // wraps to 1 ("a"), Prev wraps back to 3, and another Prev gives 2 ("b"). Lowering the maximum
  // to 1 pulls the value down to "a".
  field.SetValue(9);
  field.Next();
  field.Prev();
  field.Prev();
  // The value is 2, halfway between 1 and 3, so the red part is halfway between 0 and 1.
  EXPECT_FLOAT_EQ(label.GetColor().r, 0.5f);
  field.SetMaxValue(1);
  EXPECT_EQ(shown, "3;a;3;b;a;");
}

TEST_F(Menu, AnEntryIsOutOfSightAtTheLeftLimitAndInSightAtTheRightOne) {
  Open();
  const auto range = frontend::SightRange::For(100);
  // The left limit itself is already out of sight, while the right one, 1280 + 60 for this width,
  // is still in sight.
  EXPECT_FALSE(range.Contains(range.left));
  EXPECT_TRUE(range.Contains(1280 + 60));

  Tap({"playButton"});
  // Culling switches off the "face" below the entry, not the entry itself, so the entry can still
  // be found and scrolled to.
  const engine::Node& last = *Scenes::FindNode(App::Levels().back().name)->Find("face");
  EXPECT_FALSE(last.IsActive());
  game->Reach(App::Levels().back().name);
  EXPECT_TRUE(last.IsActive());
}

}  // namespace
}  // namespace test
