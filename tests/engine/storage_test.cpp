/*
 * Checks that saved files and preferences survive failed writes, full disks, kills and damage, and
 * that background saving does not hold up the calling thread. Files go through ReplaceFile() or
 * FileDraft. In the background mode their content can be read at once, while SettleFiles() waits
 * until it is on the disk. Preferences are written by Flush() or when their run ends, which
 * Relaunch() brings about before it opens the same database again. Results meant for the main
 * thread arrive only when its queue is run.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>
#include <optional>

#include "engine/core/main_thread.h"
#include "engine/core/slot.h"
#include "engine/storage/committer.h"
#include "engine/storage/folders.h"
#include "engine/storage/preference_database.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "support/captured_log.h"
#include "support/partial_run.h"
#include "support/stored_files.h"
#include "support/syncs.h"

namespace engine {
namespace {

using test::BytesOf;
using test::Contents;
using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
 protected:
  void Relaunch() {
    // Emplacing destroys the old run before it makes the new one, so the first has written its
    // changes and closed the store by the time the next opens it.
    run.emplace(kServices);
    Preferences::Open(database);
  }

  // Declared before the run, and so destroyed after it: the services end while their files still
  // have a folder.
  TemporaryFolder folder;
  // The folder in between does not exist yet, so the first write has to create it.
  std::filesystem::path file = folder.Path() / "new folder" / "file.txt";
  // The characters #, % and ? have a meaning in URIs, and must be taken here as parts of a plain
  // file name.
  std::filesystem::path database = folder.Path() / "odd #1 100%?.db";
  static inline const std::vector<std::string_view> kServices{"file commits", "preferences"};
  std::optional<test::PartialRun> run{std::in_place, kServices};
};

TEST_F(Storage, TheDefaultHomeFollowsTheEnvironmentAndIsNeverRelative) {
  struct Variable {
    const char* name;
    std::optional<std::string> before;
  } saved[] = {{"HOME", {}}, {"XDG_DATA_HOME", {}}};
  for (Variable& variable : saved) {
    // Copied into a string, since the pointer from getenv may not outlast the changes below.
    if (const char* value = std::getenv(variable.name)) variable.before = value;
  }
  const std::filesystem::path userHome = ::getpwuid(::getuid())->pw_dir;

  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(Folders::DefaultHome("game"), userHome / ".local/share/game");
  // An empty or relative HOME counts as none, and the home in the user database is taken instead.
  for (const char* home : {"", "relative"}) {
    ::setenv("HOME", home, 1);
    EXPECT_EQ(Folders::DefaultHome("game"), userHome / ".local/share/game") << home;
  }
  ::setenv("HOME", "/elsewhere", 1);
  EXPECT_EQ(Folders::DefaultHome("game"), "/elsewhere/.local/share/game");
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Folders::DefaultHome("game"), "/data/game");

  for (const Variable& variable : saved) {
    variable.before ? ::setenv(variable.name, variable.before->c_str(), 1) : ::unsetenv(variable.name);
  }
}

TEST_F(Storage, AFailedWriteLeavesTheEarlierFileAndNoDraft) {
  ReplaceFile(file, BytesOf("earlier"));
  {
    // Confined to this block, so that there is room again for the write that follows it.
    const test::FullDisk disk(4);
    EXPECT_THROW(ReplaceFile(file, BytesOf("later, and longer")), FileError);
  }
  EXPECT_EQ(Contents(file), BytesOf("earlier"));
  EXPECT_THAT(ListFiles(file.parent_path(), ".tmp"), ElementsAre());

  ReplaceFile(file, BytesOf("new"));
  EXPECT_EQ(Contents(file), BytesOf("new"));
}

TEST_F(Storage, WhatIsSavedInTheBackgroundIsReadListedAndReplacedInTurn) {
  const auto pair = folder.Path() / "new folder" / "pair.txt";
  for (const char* content : {"first", "second", "third"}) {
    // The two files take the two ways of saving, a draft with its own Commit() and ReplaceFile(),
    // and each read must give the newest content although earlier saves may still be waiting.
    FileDraft draft(file, BytesOf(content), Syncing::InBackground);
    ReplaceFile(pair, BytesOf(content), Syncing::InBackground);
    draft.Commit();
    EXPECT_EQ(Contents(file), BytesOf(content));
    EXPECT_EQ(Contents(pair), BytesOf(content));
  }
  ReplaceFile(file, BytesOf("last"), Syncing::InBackground);
  EXPECT_THAT(ListFiles(file.parent_path(), ".txt"), ElementsAre(file, pair));
  EXPECT_TRUE(RemoveFile(pair));

  SettleFiles();
  EXPECT_EQ(std::filesystem::directory_iterator(file.parent_path())->path(), file);
  // Read with a plain stream, past the engine's own functions, to see what is really on the disk.
  std::ifstream stream(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "last");
}

TEST_F(Storage, SavingInTheBackgroundLeavesEverySyncToTheCommitter) {
  const auto pair = folder.Path() / "new folder" / "pair.txt";
  const std::string pages(40000, 'x');
  constexpr int kFlushes = 200;  // Enough to fill the preferences' write-ahead log more than once.
  const auto frame = [] { Slot<MainThreadQueue>().RunAll(); };
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();  // Which, unlike a frame, may wait for the disk.
    // Counted from after the launch, and for this thread alone; the committer may sync as often as
    // it needs.
    const int before = test::SyncsOnThisThread();
    for (int flush = 0; flush < kFlushes; ++flush) {
      Preferences::SetString(std::to_string(flush), pages + std::to_string(launch));
      Preferences::Flush();
      frame();
    }
    FileDraft draft(file, BytesOf(pages), Syncing::InBackground);
    FileDraft other(pair, BytesOf(pages), Syncing::InBackground);
    FileDraft* const drafts[] = {&draft, &other};
    FileDraft::CommitTogether(drafts);
    ReplaceFile(file, BytesOf("last"), Syncing::InBackground);
    SettleFiles();
    frame();  // The flushes that met a checkpoint.
    SettleFiles();
    EXPECT_EQ(test::SyncsOnThisThread(), before) << "in launch " << launch;
  }
  EXPECT_EQ(Contents(file), BytesOf("last"));
  EXPECT_TRUE(Contents(pair) == BytesOf(pages));
  // Read without its log: the log was copied into the database as it went.
  const PreferenceMap stored = PreferenceDatabase(database, PreferenceDatabase::Access::Snapshot).ReadAll();
  // The second launch wrote the same keys again with a 1 at the end. Comparing inside EXPECT_TRUE
  // keeps a failure from printing forty thousand characters.
  EXPECT_TRUE(stored.at("0") == PreferenceValue(pages + "1"));
  Relaunch();
  EXPECT_TRUE(Preferences::GetString(std::to_string(kFlushes - 1)) == pages + "1");
}

TEST_F(Storage, WhatIsOnItsWayToTheDiskIsReadAndListedWithoutWaitingForIt) {
  std::promise<void> disk;
  // This job holds up the committer, so the file saved next stays in the queue behind it. The
  // limit of ten seconds turns a read that waits for the disk into a failed check below instead of
  // a test that hangs.
  Slot<Committer>().Add({}, [stalled = disk.get_future().share()] { stalled.wait_for(std::chrono::seconds(10)); });
  ReplaceFile(file, BytesOf("new"), Syncing::InBackground);

  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(Contents(file), BytesOf("new"));
  EXPECT_THAT(ListFiles(file.parent_path(), ".txt"), ElementsAre(file));
  // Asks the file system directly: the file is not there yet, so the answers above came from the
  // pending save.
  EXPECT_FALSE(std::filesystem::exists(file)) << "the reads waited for the disk";
  disk.set_value();
  SettleFiles();
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Storage, APairThatCannotBePutInPlaceInTheBackgroundLeavesTheEarlierOneAndSaysWhy) {
  const auto record = folder.Path() / "ride.add";
  const auto replay = folder.Path() / "ride.rpl";
  for (const auto& path : {record, replay}) ReplaceFile(path, BytesOf("earlier"));
  // Where the journal would go, so that the pair is never committed.
  std::filesystem::create_directories(record.string() + ".commit/in the way");

  // Outlives the block below because the callback, which refers to it, runs only later from the
  // main thread's queue.
  std::vector<std::string> heard;
  {
    FileDraft first(record, BytesOf("later"), Syncing::InBackground);
    FileDraft second(replay, BytesOf("later"), Syncing::InBackground);
    FileDraft* const drafts[] = {&first, &second};
    FileDraft::CommitTogether(drafts, [&](const FileError& error) { heard.emplace_back(error.what()); });
  }
  SettleFiles();
  // The failure has happened by now, but it is not reported on the thread that met it.
  EXPECT_THAT(heard, ElementsAre()) << "but on the main thread";
  Slot<MainThreadQueue>().RunAll();
  EXPECT_THAT(heard, ElementsAre(HasSubstr("ride.add.commit")));
  EXPECT_EQ(Contents(record), BytesOf("earlier"));
  EXPECT_EQ(Contents(replay), BytesOf("earlier"));
  EXPECT_THAT(ListFiles(folder.Path(), ".tmp"), ElementsAre());
}

TEST_F(Storage, ReadingRefusesWhatIsTooLongOrNoFile) {
  ReplaceFile(file, BytesOf("12345"));
  const auto pipe = folder.Path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

  EXPECT_EQ(ReadFile(file, 5).size(), 5u);
  // The file has 5 bytes and is refused at a limit of 4. The pipe has no writer, so opening it in
  // the ordinary way would block for ever; it has to be refused without that.
  for (const auto& path : {file, pipe, folder.Path(), folder.Path() / "absent"}) {
    EXPECT_THROW(ReadFile(path, 4), FileError) << path;
  }
}

TEST_F(Storage, SettingAsideKeepsWhatWasSetAsideBefore) {
  for (const char* content : {"first", "second"}) {
    ReplaceFile(file, BytesOf(content));
    EXPECT_TRUE(SetAside(file));
  }
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(Contents(file.string() + ".damaged"), BytesOf("first"));
  // A name already taken gets a number from 2 upwards, so earlier damaged files are never
  // overwritten.
  EXPECT_EQ(Contents(file.string() + ".damaged2"), BytesOf("second"));
}

TEST_F(Storage, PreferencesKeepTheirValuesAndTypesAcrossLaunches) {
  // As a key, this breaks any SQL statement it is pasted into, and it is not pure ASCII.
  const std::string awkward = "'); DROP TABLE preferences; -- Я";
  Relaunch();
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("whole float", 3);
  Preferences::SetString("digits", "12");
  Preferences::SetString(awkward, "");
  Preferences::SetInt("deleted", 1);
  Preferences::Flush();
  // Deleted after the flush and not flushed again: the end of the run has to carry it to the disk.
  Preferences::DeleteKey("deleted");

  Relaunch();
  EXPECT_TRUE(FileExists(database));
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("whole float"), 3);
  EXPECT_EQ(Preferences::GetString("digits"), "12");
  // The text "12" is not turned into a number, so the fallback is returned. In the same way, the
  // empty string below is a stored value and not an absent one.
  EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
  EXPECT_EQ(Preferences::GetString(awkward, "absent"), "");
  EXPECT_FALSE(Preferences::HasKey("deleted"));

  Preferences::DeleteAll();
  Relaunch();
  EXPECT_FALSE(Preferences::HasKey("int"));
}

TEST_F(Storage, AStoredNumberBeyondAFloatsRangeReadsAsAbsent) {
  Relaunch();
  Preferences::SetFloat("kept", 2);
  Preferences::Flush();
  // Ends the engine's hold on the store before another connection writes to it.
  run.reset();
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
  // Both numbers fit SQLite's double but not a float, whose largest value is about 3.4e38. They
  // read as absent, and the sound value beside them is kept.
  EXPECT_EQ(sqlite3_exec(connection, "INSERT INTO preferences VALUES ('huge', 1e39), ('tiny', -1e308)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(connection);

  Relaunch();
  EXPECT_EQ(Preferences::GetFloat("kept"), 2);
  EXPECT_EQ(Preferences::GetFloat("huge", 5), 5);
  EXPECT_EQ(Preferences::GetFloat("tiny", 5), 5);
}

TEST_F(Storage, AFlushSurvivesAKill) {
  const auto playUntilKilled = [this] {
    Relaunch();
    Preferences::SetInt("flushed", 1);
    Preferences::Flush();
    Preferences::SetInt("not flushed", 1);
    // SIGKILL cannot be caught, so no destructor runs and nothing is written on the way out. The
    // temporary folder stays for the parent to look into.
    std::raise(SIGKILL);
  };
  run.reset();  // So that the child is forked with no thread alive, which user-mode qemu cannot fork safely.
  EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
  Relaunch();
  EXPECT_TRUE(Preferences::HasKey("flushed"));
  EXPECT_FALSE(Preferences::HasKey("not flushed"));
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndANewOneStarted) {
  const Bytes rubbish(5000, 'x');
  ReplaceFile(database, rubbish);
  Relaunch();
  // Not flushed, so the new store is also shown to take what is written when the run ends.
  Preferences::SetInt("coins", 5);
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
  EXPECT_EQ(Contents(database.string() + ".damaged"), rubbish);
}

TEST_F(Storage, ChangesThatMeetAFullDiskAreWrittenOnceThereIsRoom) {
  Relaunch();
  {
    const test::CapturedLog log;
    const test::FullDisk disk;
    for (const int coins : {5, 6}) {
      Preferences::SetInt("coins", coins);
      Preferences::Flush();
    }
    // Two flushes have failed, but the trouble is logged once.
    EXPECT_EQ(log.Count("Cannot write"), 1);
  }
  // The old run ends with room on the disk again and writes what it had kept, the later value 6.
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("coins"), 6);
}

TEST_F(Storage, ALaunchOnAFullDiskStillReadsTheStore) {
  Relaunch();
  Preferences::SetInt("coins", 5);
  // Writes the value while there is still room, so that the launch below has only to read it.
  run.reset();
  {
    const test::FullDisk disk;
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
  }
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

}  // namespace
}  // namespace engine
