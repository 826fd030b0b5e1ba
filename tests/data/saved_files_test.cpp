/*
 * Checks the files a player's rides, levels and backup are kept in, from the naming of a file to
 * its recovery after a failed or interrupted save. SaveRide makes a replay and its record as a
 * pair, with the score doubling as the curve's value and as the age of the record, so one number
 * tells which save a file came from. The managers work on the disk, while App holds lists that are
 * filled by RescanStoredFiles, so tests rescan before they look at the lists. Replacing files is
 * finished in the background; SettleFiles waits for that where a test touches the files directly.
 */
#include "data/backup/backup.h"
#include "data/backup/backup_manager.h"
#include "data/records/custom_levels_manager.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/registry/rescan.h"
#include "framework/loading/loading.h"
#include "framework/nrbf/nrbf.h"
#include "home_test.h"

namespace data {
namespace {

namespace nrbf = framework::nrbf;
using namespace std::literals;
using test::Sample;
using testing::ElementsAre;
using testing::Pair;

class SavedFiles : public test::HomeTest {
 protected:
  /// A replay whose record has that score and was made at that second.
  static bool SaveRide(std::string_view name, int score, int keys = 1) {
    Replay replay;
    // The curve samples this function whenever AddKey is called, so each key holds the score as
    // its value.
    replay.Curves.emplace_back("head", "Engine.Transform", "localPosition.x", [score] { return float(score); });
    for (int key = 0; key < keys; ++key) replay.Curves[0].AddKey(float(key));
    DismountData record("Simple", "Saws", 0, {}, {}, score);
    // Moves the record's time on by the score, so rides sort by score whatever order they are
    // saved in.
    record.Time = record.Time.AddSeconds(score);
    return ReplayFiles::SaveReplay(name, replay, &record);
  }
  // Shows what App has listed, not what is on disk; a ride saved since the last rescan is not in
  // it.
  static std::vector<std::pair<std::string, int>> ListedRides() {
    std::vector<std::pair<std::string, int>> rides;
    for (const auto& [name, record] : App::ReplaysData()) rides.emplace_back(name, record.Score);
    return rides;
  }
  // The number of items goes with the name, so two levels of one name can be told apart.
  static std::vector<std::pair<std::string, size_t>> ListedLevels() {
    std::vector<std::pair<std::string, size_t>> levels;
    for (const auto& level : App::CustomLevels()) levels.emplace_back(level->Name, level->LevelItemsInfo.size());
    return levels;
  }
};

using BackupFile = SavedFiles;

TEST_F(SavedFiles, NamesAreCleanedAndBlankOnesRefused) {
  // Letters, digits and spaces stay. Dots, slashes, the underscore, the #, the tab and the byte
  // that is no UTF-8 go.
  EXPECT_EQ(CorrectName("../Мой_ride #2\t.rpl\xff"), "Мойride 2rpl");

  // With dots and slashes gone, the name cannot lead out of the folder: the ride lands in the data
  // folder itself and the level in CustomLevels as ab.lvl.
  EXPECT_TRUE(SaveRide("../Заезд 1!", 5));
  EXPECT_TRUE(CustomLevelsManager::SaveLevel(CustomLevel("../../a/b")));
  EXPECT_TRUE(engine::FileExists(DataFile("Заезд 1.add")));
  EXPECT_TRUE(engine::FileExists(DataFile("CustomLevels/ab.lvl")));

  // The last name still has its two spaces after cleaning, and spaces alone count as blank.
  for (const char* blank : {"", "?!", " . "}) {
    EXPECT_FALSE(SaveRide(blank, 5));
    EXPECT_FALSE(CustomLevelsManager::SaveLevel(CustomLevel(blank)));
  }
  EXPECT_THAT(ReplayFiles::LoadReplaysNames(), ElementsAre("Заезд 1"));

  // Deleting cleans the name the same way as saving, so "Заезд #1" finds "Заезд 1", and "a.b"
  // finds "ab".
  ReplayFiles::DeleteReplay("Заезд #1");
  CustomLevelsManager::DeleteLevel("a.b");
  EXPECT_FALSE(ReplayFiles::LoadReplay("Заезд 1"));
  EXPECT_FALSE(ReplayFiles::CheckReplayAdditionalDataExist("Заезд 1"));
  EXPECT_FALSE(CustomLevelsManager::CheckLevelExist("ab"));
}

TEST_F(SavedFiles, ALevelInAFileOfAnotherNameCanBeDeletedAndHidesNoLaterSave) {
  CustomLevel level("Pit");
  // The file's name differs from the level's name inside it, as with a file copied in by hand.
  nrbf::WriteFile(DataFile("CustomLevels/Download (1).lvl"), level);
  // The saved level gets one item and the file above has none, so Pair("Pit", 1) proves that the
  // list shows the later save.
  level.LevelItemsInfo.emplace_back();
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(level));
  RescanStoredFiles();
  EXPECT_THAT(ListedLevels(), ElementsAre(Pair("Pit", 1)));

  CustomLevelsManager::DeleteLevel("Pit");
  EXPECT_TRUE(CustomLevelsManager::CheckLevelExist("Pit")) << "the player's own copy is kept";
  // One call removes one of the two files; only the second call leaves no level of that name.
  CustomLevelsManager::DeleteLevel("Pit");
  EXPECT_THAT(CustomLevelsManager::LoadLevels(), testing::IsEmpty());
}

TEST_F(SavedFiles, AFailedSaveLeavesAReplayWithItsOwnRecord) {
  ASSERT_TRUE(SaveRide("ride", 1));
  {
    // The short record still fits on the disk, but the replay with 1000 keys does not, so the save
    // fails after one of the two could be written.
    const test::FullDisk roomForTheRecordAlone(2000);
    EXPECT_FALSE(SaveRide("ride", 2, 1000));
  }
  // A folder in the place of the draft file stops the record from being written, which tests the
  // failure from the other side.
  std::filesystem::create_directory(DataFile("ride.add.tmp"));  // Now it is the record that cannot be written.
  EXPECT_FALSE(SaveRide("ride", 3));
  expectedExceptions = 2;

  // The key's value and the score both come from the first save. A 1 beside a 2 or a 3 would mean
  // a replay paired with another ride's record.
  EXPECT_EQ(ReplayFiles::LoadReplay("ride")->Curves.at(0).Keys.at(0).Value, 1);
  EXPECT_EQ(ReplayFiles::LoadReplayAdditionalData("ride").value().Score, 1);
}

TEST_F(SavedFiles, AReplayAndItsRecordAreReplacedTogetherThoughTheRenamesAreCutShort) {
  ASSERT_TRUE(SaveRide("ride", 1));
  // The first save must be finished in the background before its files are moved by hand.
  engine::SettleFiles();
  const auto moveAside = [](const std::string& from, const std::string& to) {
    std::filesystem::rename(DataFile(from), DataFile(to));
  };
  moveAside("ride.rpl", "earlier");
  // A file cannot be renamed over a folder that is not empty, so the replay's rename is bound to
  // fail while the record's goes through.
  std::filesystem::create_directories(DataFile("ride.rpl/in the way"));
  // The save reports success before the renames are done, as both drafts are written by then. Two
  // keys mark this save, where the first had one.
  EXPECT_TRUE(SaveRide("ride", 2, 2)) << "it is the background that replaces the record, and then cannot the replay";
  engine::SettleFiles();
  std::filesystem::remove_all(DataFile("ride.rpl"));
  moveAside("earlier", "ride.rpl");  // Now the files are as a kill between the two renames leaves them.
  // Drafts with no finished save behind them. They hold nothing usable, so the launch is to delete
  // them and not to complete them.
  for (const char* draft : {"CustomLevels/Hill.lvl.tmp", "other.rpl.tmp"}) {
    engine::ReplaceFile(DataFile(draft), test::BytesOf("cut short"));
  }
  engine::ReplaceFile(home.Path() / "Quillomar.bak.tmp", test::BytesOf("cut short"));
  // Lies in the home folder beside the backup's draft and ends in .tmp as well; the clean-up must
  // go by the game's own names and leave it alone.
  engine::ReplaceFile(home.Path() / "the player's.tmp", test::BytesOf("not the game's"));

  Launch();
  // The launch has completed the interrupted save: two keys and a score of 2 are both from the
  // second ride.
  EXPECT_EQ(ReplayFiles::LoadReplay("ride")->Curves.at(0).Keys.size(), 2u);
  EXPECT_EQ(ReplayFiles::LoadReplayAdditionalData("ride").value().Score, 2);
  for (const char* draft : {"CustomLevels/Hill.lvl.tmp", "other.rpl.tmp", "ride.rpl.tmp", "ride.add.commit"}) {
    EXPECT_FALSE(std::filesystem::exists(DataFile(draft))) << draft;
  }
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "Quillomar.bak.tmp"));
  EXPECT_TRUE(std::filesystem::exists(home.Path() / "the player's.tmp"));
}

TEST_F(SavedFiles, ALevelIsValidWithoutOverlapsAndAReplayKeepsItWithoutItsThumbnail) {
  CustomLevel level("Hill");
  CustomLevel::PlacedItem items[] = {{{"Block"}, true}, {{"Ball"}, false}};
  // One overlapping item is enough to make the level invalid. The call with true below shows that
  // the flag does so by itself, even when no item overlaps.
  level.FillLevelItems(items, false);
  EXPECT_FALSE(level.IsValid);
  items[0].isOverlapping = false;
  level.FillLevelItems(items, true);
  EXPECT_FALSE(level.IsValid);
  // IsValid is worked out afresh on each call, so an earlier invalid state does not stick.
  level.FillLevelItems(items, false);
  EXPECT_TRUE(level.IsValid);
  EXPECT_EQ(level.Time, engine::DateTime::Now());

  level.UpdateData("Slope", CustomLevel::Png{1, 2, 3});
  // The copy inside a replay drops the picture and resets the time, but keeps the name and the
  // placed items.
  const CustomLevel kept = Replay(&level).CustomLevel.value();
  EXPECT_EQ(std::tuple(kept.Name, kept.Image, kept.Time), std::tuple("Slope", std::nullopt, engine::DateTime()));
  EXPECT_EQ(kept.LevelItemsInfo.size(), 2u);
}

TEST_F(SavedFiles, UnusableItemsAreCaughtAndAnUnusablePlacementIsRepaired) {
  AddAsset("LevelEditorItems/Crate.json", "{}");
  // This asset exists, but outside LevelEditorItems, so "../Secret" below is refused for its path
  // and not for want of a file.
  AddAsset("Secret.json", "{}");
  const CustomVector3 one(1, 1, 1);
  // The extra parentheses are needed because the preprocessor would split the macro's argument at
  // the commas between the braces.
  EXPECT_TRUE((LevelItemInfo{"Crate", one, one, one}).CheckUsable());
  // An unknown asset, a path out of the folder, a NaN position, an infinite rotation, and a third
  // vector with a zero or with a huge component. Each is logged once, which makes the 6 below.
  const LevelItemInfo unusable[] = {{"Unknown", one, one, one},       {"../Secret", one, one, one},
                                    {"Crate", {NAN, 0, 0}, one, one}, {"Crate", one, {0, 0, INFINITY}, one},
                                    {"Crate", one, one, {1, 0, 1}},   {"Crate", one, one, {1e30f, 1, 1}}};
  for (const LevelItemInfo& item : unusable) EXPECT_FALSE(item.CheckUsable());
  EXPECT_EQ(log->Count("is skipped"), 6);

  CustomLevel level("Hill");
  level.StickmanZonePosition.Y = level.CameraPosition.X = level.CameraOrtho = NAN;
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(level));
  // NaN is unequal even to itself, so this comparison holds only if all three fields were put back
  // to their defaults.
  EXPECT_EQ(*CustomLevelsManager::LoadLevels().at(0), CustomLevel("Hill"));
}

TEST_F(SavedFiles, ALevelBeyondWhatTheGameCanTakeIsRefusedAsDamagedAndIsNeverWritten) {
  // Puts every item at the same place, so they all lie on each other.
  const auto piled = [](size_t items) {
    CustomLevel level("Pile");
    level.LevelItemsInfo.resize(items, {"Block", {1, 2, 0}, {}, {1, 1, 1}});
    return level;
  };
  const auto apart = [&piled](size_t items) {
    CustomLevel level = piled(items);
    // Items sit 3 units apart along X, at 0, 3, 6 and so on, so that only their number can be
    // refused and not their overlap.
    for (size_t item = 0; item < items; ++item) level.LevelItemsInfo[item].Position.X = 3.0f * float(item);
    return level;
  };
  CustomLevel lastApart = piled(201);
  // Takes one of the 201 items away from the pile. The 200 that remain are accepted, and putting
  // the last one back makes a level that is refused.
  lastApart.LevelItemsInfo.back().Position = {12345, 12345, 0};
  CustomLevel named = piled(0);
  named.Name = std::string(framework::StringExtend::kLongestName, 'n');
  CustomLevel pictured = piled(0);
  pictured.Image.emplace(CustomLevel::kLargestImage);
  // Each file starts as an encoded level that is still within its limit, and a patch of its bytes
  // takes it just past. The sv suffix keeps the zero bytes in the patterns, where a plain C string
  // would end at the first one.
  const engine::Bytes refused[] = {
      test::Patched(nrbf::Encode(apart(2000)), "\xd0\x07\0\0\xd0\x07"sv, "\xd1\x07\0\0\xd0\x07"sv),
      test::Patched(nrbf::Encode(named), "\x20nnn"sv, "\x21nnnn"sv),
      test::Patched(nrbf::Encode(pictured), "\0\0\x20\0\x02\0"sv, "\x01\0\x20\0\x02\0\0"sv),
      test::Patched(nrbf::Encode(lastApart), "\0\xe4\x40\x46\0\xe4\x40\x46"sv, "\0\0\x80\x3f\0\0\0\x40"sv),
  };
  engine::Bytes padded = nrbf::Encode(piled(0));
  // The level inside is a valid empty one, so the size of the file is the only reason to refuse
  // it.
  padded.resize(CustomLevel::kLargestFile + 1);  // Bytes after the end of the stream are no part of it.
  for (const engine::Bytes& file : refused) {
    engine::ReplaceFile(DataFile("CustomLevels/Pile.lvl"), file);
    EXPECT_THAT(CustomLevelsManager::LoadLevels(), testing::IsEmpty());
  }
  engine::ReplaceFile(DataFile("CustomLevels/Pile.lvl"), padded);
  EXPECT_THAT(CustomLevelsManager::LoadLevels(), testing::IsEmpty());
  EXPECT_EQ(log->Count("Pile.lvl: File too large"), 1);
  // Two of the five files fail on this, the one with too many items and the one with too large a
  // picture, since a picture is a list of bytes.
  EXPECT_EQ(log->Count("Pile.lvl: a list is longer than the game allows"), 2);
  EXPECT_EQ(log->Count("Pile.lvl: a text is longer than the game allows"), 1);
  EXPECT_EQ(log->Count("Pile.lvl: too many items of a level lie on each other"), 1);
  // The messages above add up to 2 + 1 + 1 + 1 = 5, so each file was reported once and for one
  // reason.
  EXPECT_EQ(log->Count("Pile.lvl"), 5);

  ASSERT_TRUE(CustomLevelsManager::SaveLevel(lastApart));
  EXPECT_THAT(CustomLevelsManager::LoadLevels(), ElementsAre(testing::Pointee(lastApart)));
  lastApart.LevelItemsInfo.back().Position = {1, 2, 0};
  // Saving applies the same limits as loading, so the game does not write a level that it would
  // refuse to read back.
  EXPECT_FALSE(CustomLevelsManager::SaveLevel(lastApart));
  EXPECT_FALSE(CustomLevelsManager::SaveLevel(apart(2001)));
  EXPECT_THAT(CustomLevelsManager::LoadLevels(), testing::SizeIs(1)) << "the earlier file stays";
}

TEST_F(SavedFiles, TheRescanListsWhatIsReadableAndReadsItOnce) {
  SaveRide("a late one", 9);
  SaveRide("first", 1);
  SaveRide("bad record", 5);
  // Valid content of another kind. The replay is intact, but a ride without a readable record is
  // not listed.
  engine::ReplaceFile(DataFile("bad record.add"), Sample("level.lvl"));
  // A replay may be saved without a record; it stays on disk and is left out of the list as well.
  ReplayFiles::SaveReplay("no record", Replay(), nullptr);
  engine::ReplaceFile(DataFile("CustomLevels/bad.lvl"), test::BytesOf("rubbish"));
  CustomLevelsManager::SaveLevel(CustomLevel("good!"));

  // Loading a scene scans the files by itself, so the unreadable ones are logged before any
  // explicit rescan.
  framework::Loading::Load("Empty");
  EXPECT_EQ(log->Count("bad record.add"), 1);
  EXPECT_EQ(log->Count("bad.lvl"), 1);
  // A second scan over unchanged files. The counts of 1 below show that it did not read the good
  // ones again.
  RescanStoredFiles();
  // Ordered by the time in the record, not by name or by order of saving: "first" is from second 1
  // and "a late one" from second 9.
  EXPECT_THAT(ListedRides(), ElementsAre(Pair("first", 1), Pair("a late one", 9)));
  // The level keeps its name with the exclamation mark; only the file's name is cleaned, as the
  // log line for "good" shows.
  EXPECT_THAT(ListedLevels(), ElementsAre(Pair("good!", 0)));
  EXPECT_EQ(log->Count("LOAD REPLAY ADDITIONAL DATA first"), 1);
  EXPECT_EQ(log->Count("LOAD LEVEL good"), 1);
}

TEST_F(BackupFile, BringsEverythingIntoAnEmptyHome) {
  // A level and a prop share this name and with it one bought flag, which the backup must hold
  // once and not twice.
  AddWares("Levels/Twin", 5);
  AddWares("Props/Twin", 5);
  AddWares("Props/None", 0);
  Launch();
  App::UserData().Coins.Set(777);
  App::UserData().GoalValue.Set(1.5f);
  for (const char* item : {"Twin", "Manual Mode"}) PlayerData::SetAndSaveItemBuyStatus(item, true);
  for (const char* level : {"Twin", "CustomHill"}) PlayerData::SetAndSaveLevelRecord(level, 42);
  PlayerData::SetStatistics(StatisticsName::TotalDismemberments, 3);
  CustomLevelsManager::SaveLevel(CustomLevel("Hill"));
  for (const char* name : {"kept", "lost"}) SaveRide(name, 1);
  RescanStoredFiles();
  // Spoilt after the rescan, so App still lists the ride and the backup tries to read it. It is
  // logged and left out, and the backup as a whole still succeeds.
  engine::ReplaceFile(DataFile("lost.rpl"), test::BytesOf("rubbish"));

  ASSERT_TRUE(BackupManager::SaveBackup());
  EXPECT_EQ(log->Count("\"lost\" is missing or unreadable"), 1);
  const auto flags = nrbf::ReadFile<Backup>(home.Path() / "Quillomar.bak").ItemBuyStatus;
  for (const auto& [item, times] : {std::pair("Twin", 1), {"None", 0}, {"LevelEditor", 1}, {"Level Editor", 1}}) {
    EXPECT_EQ(std::ranges::count(flags, item, &std::pair<std::string, bool>::first), times) << item;
  }

  engine::SettleFiles();  // The backup's path goes through the folders that are about to go.
  // Removes the game's stored data and leaves the backup, which lies directly in the home folder.
  std::filesystem::remove_all(home.Path() / "apps");
  Launch();
  ASSERT_EQ(BackupManager::LoadBackup(), RestoreResult::Restored);
  // Another start, so the values below are read from what the restore has stored and not from
  // memory.
  Launch();
  RescanStoredFiles();
  EXPECT_EQ(App::UserData().Coins.Value(), 777);
  EXPECT_EQ(App::UserData().GoalValue.Value(), 1.5f);
  for (const char* item : {"Twin", "Manual Mode"}) EXPECT_TRUE(PlayerData::GetItemBuyStatus(item)) << item;
  for (const char* level : {"Twin", "CustomHill"}) EXPECT_EQ(PlayerData::GetLevelRecord(level), 42) << level;
  EXPECT_EQ(PlayerData::GetStatistics(StatisticsName::TotalDismemberments), 3);
  EXPECT_THAT(ListedRides(), ElementsAre(Pair("kept", 1)));
  EXPECT_THAT(ListedLevels(), ElementsAre(Pair("Hill", 0)));
}

TEST_F(BackupFile, ReplacesWhatHasTheSameNameKeepsTheRestAndRestarts) {
  // One level and one ride carry a name that the backup also has, and one of each does not.
  for (const char* name : {"Hill", "Other"}) CustomLevelsManager::SaveLevel(CustomLevel(name));
  for (const char* name : {"Best ride", "Other"}) SaveRide(name, 1);
  RescanStoredFiles();
  engine::ReplaceFile(BackupManager::Path(), Sample("progress.bak"));

  ASSERT_EQ(BackupManager::LoadBackup(), RestoreResult::Restored);
  EXPECT_EQ(App::UserData().GoalIndex.Value(), 7);
  EXPECT_EQ(App::UserData().PlayedTime.Value(), 3600);
  // Best ride now has the backup's score of 2468 in place of 1, and Other is untouched. In the
  // same way Hill below has two items, where the local one had none.
  EXPECT_THAT(ListedRides(), ElementsAre(Pair("Best ride", 2468), Pair("Other", 1)));
  EXPECT_THAT(ListedLevels(), ElementsAre(Pair("Other", 0), Pair("Hill", 2)));
  // A restore that succeeds starts loading the game again, so that nothing goes on working with
  // the earlier values.
  EXPECT_TRUE(framework::Loading::IsVisible());
}

TEST_F(BackupFile, ThatIsMissingOrDamagedChangesNothing) {
  EXPECT_EQ(BackupManager::LoadBackup(), RestoreResult::Missing);

  engine::Bytes cut = Sample("progress.bak");
  cut.pop_back();
  // In turn: an empty file, one that lacks its last byte, a file of another kind, an unknown class
  // name, a NaN goal value, a statistic out of range and a key one character too long. The literal
  // is split after \x0d because a hex escape takes in all hex digits that follow, and the C of the
  // class name is one.
  const engine::Bytes damaged[] = {
      {},
      cut,
      Sample("ride.rpl"),
      test::Patched(Sample("progress.bak"),
                    "\x0d"
                    "CustomVector3\x03",
                    "\x0d"
                    "CustomVector4\x03"),
      nrbf::Encode(Backup{.Coins = 5, .GoalValue = NAN}),
      nrbf::Encode(Backup{.Coins = 5, .Statistics = {{StatisticsName(15), 1}}}),
      test::Patched(
          nrbf::Encode(Backup{.LevelsRecords = {{std::string(framework::StringExtend::kLongestKey, 'k'), 1}}}),
          "\x40kkk", "\x41kkkk"),
  };
  for (const engine::Bytes& file : damaged) {
    engine::ReplaceFile(BackupManager::Path(), file);
    EXPECT_EQ(BackupManager::LoadBackup(), RestoreResult::Damaged);
  }
  // One message for each of the seven damaged files; the backup that was not there at all logged
  // none.
  EXPECT_EQ(log->Count("Quillomar.bak"), 7);
  // Two of the damaged backups carry 5 coins. The balance of 100 shows that a backup is checked in
  // full before any of it is applied.
  EXPECT_EQ(App::UserData().Coins.Value(), 100);
  EXPECT_FALSE(framework::Loading::IsVisible());
}

TEST_F(BackupFile, SurvivesASaveThatFails) {
  engine::ReplaceFile(BackupManager::Path(), Sample("progress.bak"));
  App::Init();
  {
    // Lasts only until the end of the block, so the backup is read back below with the disk
    // working again.
    const test::FullDisk disk(100);
    EXPECT_FALSE(BackupManager::SaveBackup());
  }
  expectedExceptions = 1;
  // The earlier backup is unchanged byte for byte, so a failed save does not touch it before the
  // new one is complete.
  EXPECT_TRUE(test::Contents(BackupManager::Path()) == Sample("progress.bak"));
}

}  // namespace
}  // namespace data
