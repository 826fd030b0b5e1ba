#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/every_file.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "engine/assets/resources.h"
#include "engine/storage/folders.h"
#include "support/pilot_test.h"
#include "support/stored_files.h"

namespace app {
namespace {

namespace fs = std::filesystem;

using test::FilesIn;
using test::StoredFiles;

/// Whom a root test becomes to meet a disk that it may not write to.
constexpr uid_t kNobody = 65534;
// The child's exit codes, besides 0 and 1 for the test's outcome.
constexpr int kCannotBecomeNobody = 2;
constexpr int kNobodyCannotReadTheGame = 3;  ///< Where the game lies in a folder that only root may enter.

/// Everything below the folder, and the folder itself, may be read, and nothing written.
void MakeReadOnly(const fs::path& folder) {
  constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr auto kSearch = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry.path(), entry.is_directory() ? kReadOnly | kSearch : kReadOnly);
  }
  fs::permissions(folder, kReadOnly | kSearch);
}

/// New files may have been made beside them.
void ExpectWhole(const StoredFiles& files) {
  for (const auto& [file, bytes] : files) EXPECT_TRUE(fs::exists(file) && test::Contents(file) == bytes) << file;
}

void MakeWritable(const fs::path& folder) {
  fs::permissions(folder, fs::perms::owner_all);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  }
}

/// Writes a line into one of the process's own files under /proc.
bool Tell(const char* file, std::string_view line) {
  const int handle = open(file, O_WRONLY | O_CLOEXEC);
  const bool written = handle >= 0 && write(handle, line.data(), line.size()) == ssize_t(line.size());
  if (handle >= 0) close(handle);
  return written;
}

/// Gives the process a mount namespace of its own, with root's rights in it. Where the system withholds the right to
/// make one, a user namespace in which the process is root may still bring it.
bool HaveOwnMounts() {
  if (unshare(CLONE_NEWNS) == 0) return true;
  const uid_t user = geteuid();
  const gid_t group = getegid();
  return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && Tell("/proc/self/setgroups", "deny") &&
         Tell("/proc/self/uid_map", fmt::format("0 {} 1", user)) &&
         Tell("/proc/self/gid_map", fmt::format("0 {} 1", group));
}

/// Permissions do not stop root, but a read-only mount does. In a mount namespace of the process's own, the folder is
/// mounted on itself read-only, for this process alone. False if the system allows no such namespace.
bool MountReadOnly(const fs::path& folder) {
  struct statvfs status {};
  if (!HaveOwnMounts() || statvfs(folder.c_str(), &status) != 0) return false;
  // A remount may not drop what the mount had, and in a user namespace it would be refused.
  unsigned long kept = 0;
  for (const auto& [held, flag] : {std::pair{ST_NOSUID, MS_NOSUID},
                                   {ST_NODEV, MS_NODEV},
                                   {ST_NOEXEC, MS_NOEXEC},
                                   {ST_NOATIME, MS_NOATIME},
                                   {ST_NODIRATIME, MS_NODIRATIME},
                                   {ST_RELATIME, MS_RELATIME}}) {
    if (status.f_flag & held) kept |= flag;
  }
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | kept, nullptr) == 0;
}

/// Permissions do not stop root, so a root test that cannot mount gives up its rights for good. False if it could not.
bool BecomeNobody() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
         setresuid(kNobody, kNobody, kNobody) == 0;
}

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
    game->UntilPanelsRest();
  }

  /// Launches the game on the home, and asks it for a backup, a level and a replay, each of which it must refuse.
  /// Where the preferences cannot be written at all, the player hears it first, and only once.
  void ExpectPlayToGoOnAndSavesToBeRefused(const fs::path& home, bool progressIsLost = true) {
    constexpr std::string_view kRefusal = "Not enough free memory";
    constexpr std::string_view kProgressIsLost = "Your progress cannot be saved on this device";
    Launch({.home = home}).UntilScene("1_Menu");
    game->UntilPanelsRest();
    EXPECT_EQ(pilot::IsTextVisible(kProgressIsLost), progressIsLost);
    if (progressIsLost) Answer(kProgressIsLost);
    const size_t levels = data::App::CustomLevels().size();
    const data::App::ReplayList rides = data::App::ReplaysData();
    Tap({"optionsButton", "backupButton", "Save"});
    game->UntilPanelsRest();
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
    game->UntilPanelsRest();
    EXPECT_FALSE(pilot::IsTextVisible(kProgressIsLost)) << "the player is told once";
    EXPECT_EQ(data::App::CustomLevels().size(), levels);

    Tap({"playButton", "Simple Stairs"});
    game->UntilScene("2_Game");
    game->Hold(0.45, "playButton");
    Tap({"replayButton", "saveButton"});
    Answer("Enter replay name", "Fall");
    Answer(kRefusal);
    EXPECT_EQ(data::App::ReplaysData(), rides);
    EXPECT_THAT(pilot::TargetNames(), testing::Contains("saveButton"));
    game->Quit();
  }

  /// Launches the game once to save a file of each kind, and gives what is then in the home.
  StoredFiles SaveEarlierFiles() {
    Launch({.home = folder.Path()}).Until("the data", data::DataManager::IsLoaded);
    test::SaveEveryKindOfFile(1);
    game.reset();
    return FilesIn(folder.Path());
  }
  /// In the run that has just played, which may have earned coins since.
  static void ExpectEarlierFilesRead() {
    EXPECT_EQ(data::App::CustomLevels().size(), 1u);
    EXPECT_EQ(data::App::ReplaysData().size(), 1u);
  }

  const engine::TemporaryFolder folder;
};

TEST_F(BadDisk, ThatIsFullFromTheFirstLaunch) {
  const test::FullDisk full;
  ExpectPlayToGoOnAndSavesToBeRefused(folder.Path());
}

TEST_F(BadDisk, ThatFillsUpKeepsWhatWasSaved) {
  const auto earlier = SaveEarlierFiles();
  {
    const test::FullDisk full;
    ExpectPlayToGoOnAndSavesToBeRefused(folder.Path());
    ExpectEarlierFilesRead();
    game.reset();
  }
  ExpectWhole(earlier);
}

TEST_F(BadDisk, OnWhichNothingCanBeCreated) {
  // A file in the way stops anyone, root too.
  engine::ReplaceFile(folder.Path() / "file", test::BytesOf("x"));
  ExpectPlayToGoOnAndSavesToBeRefused(folder.Path() / "file" / "home");
}

TEST_F(BadDisk, WhereAReplayCannotBePutInPlaceThePlayerHearsOfIt) {
  Launch({.home = folder.Path()}).UntilScene("1_Menu");
  // Where the journal of the pair would go: the files are written, and are refused only on the way to the disk.
  std::filesystem::create_directories(engine::Folders::Data() / "Fall.add.commit" / "in the way");
  Tap({"playButton", "Simple Stairs"});
  game->UntilScene("2_Game");
  game->Hold(0.45, "playButton");
  Tap({"replayButton", "saveButton"});
  Answer("Enter replay name", "Fall");
  Answer("Not enough free memory");
  EXPECT_FALSE(data::ReplayFiles::CheckReplayExist("Fall"));
  game->Quit();
}

TEST_F(BadDisk, ThatIsReadOnlyKeepsWhatWasSaved) {
  const auto earlier = SaveEarlierFiles();
  MakeReadOnly(folder.Path());
  // The game plays in a child, whose own mounts, or the rights that it gives up, do not reach the other tests.
  const pid_t child = fork();
  if (child == 0) {
    // Whatever happens, the child must not go on to the tests after this one.
    try {
      if (geteuid() != 0 || !MountReadOnly(folder.Path())) {
        if (!BecomeNobody()) _exit(kCannotBecomeNobody);
        if (access(engine::Resources::SharePath("assets").c_str(), R_OK | X_OK) != 0) _exit(kNobodyCannotReadTheGame);
      }
      ExpectPlayToGoOnAndSavesToBeRefused(folder.Path());
      ExpectEarlierFilesRead();
      game.reset();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    _exit(HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  MakeWritable(folder.Path());
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNobodyCannotReadTheGame) {
    GTEST_SKIP() << "the system allows no mount namespace, and the user " << kNobody
                 << " cannot read the game where it lies";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game in the child failed; status " << status;
  ExpectWhole(earlier);
}

}  // namespace
}  // namespace app
