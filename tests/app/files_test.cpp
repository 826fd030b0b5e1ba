/*
 * Runs the game on files that are broken, shared or cut short by SIGKILL. Hostile files go through
 * a `test::FilePlayer`. The other tests fork a child that plays on the same home as the parent: a
 * pipe tells the parent when the child's first saves are in place, the child then idles or saves
 * on, and once it is killed the parent launches its own game on that home and looks at what was
 * left there.
 */
#include "engine/storage/files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/every_file.h"
#include "app/file_player.h"
#include "data/backup/backup.h"
#include "data/backup/backup_manager.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/registry/rescan.h"
#include "data/save/data_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/storage/folders.h"
#include "framework/nrbf/nrbf.h"
#include "support/pilot_test.h"
#include "support/stored_files.h"

namespace app {
namespace {

using data::App;

class Files : public test::PilotTest {
 protected:
  /// A game in a child process, killed at the latest when this goes, so that a failed test leaves none behind.
  class Child {
   public:
    explicit Child(pid_t pid) : pid_(pid) {}
    // Two owners would signal the same pid twice, the second time perhaps after the system has
    // given it to another process. `LaunchInChild` can still return one by value, because the
    // result is built in place.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Kill(); }
    // May be called early and again by the destructor, since 0 marks a child already reaped. The
    // -1 of a failed fork is passed over too: kill() would take it as every process it may signal.
    void Kill() {
      if (pid_ <= 0) return;
      kill(pid_, SIGKILL);
      // The signal alone does not wait. After this the process is gone and its descriptors are
      // closed, so the parent can open the same home.
      waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }

   private:
    pid_t pid_;
  };

  /// Launches the game in a child process, which saves a file of each kind and then goes on to `afterwards` for good.
  /// Returns once what it saved is in place.
  static Child LaunchInChild(const pilot::Options& options, void (*afterwards)()) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    // The child must not leave this block, or it would run the rest of the test as a second copy
    // of the parent. That is why `afterwards` has to go on for good.
    if (child == 0) {
      pilot::Pilot running(options);
      running.Until("the data", data::DataManager::IsLoaded);
      test::SaveEveryKindOfFile(App::UserData().Coins.Value());  // The first writes of a run are far slower.
      engine::SettleFiles();
      // No byte is ever written: closing the last write end is the signal, which the parent's read
      // sees as the end of the file.
      close(ready[1]);
      afterwards();
    }
    // The parent holds a copy of the write end, and while that is open the read below would never
    // end. If the child dies early, its own end closes with it, so the read returns then as well.
    close(ready[1]);
    char none = 0;
    std::ignore = read(ready[0], &none, 1);
    close(ready[0]);
    return Child(child);
  }

  /// Launches the game in a child process that saves without end, and kills that after so long.
  static void KillWhileSaving(const pilot::Options& options, std::chrono::microseconds patience) {
    Child child = LaunchInChild(options, [] {
      for (int version = App::UserData().Coins.Value() + 1;; ++version) test::SaveEveryKindOfFile(version);
    });
    std::this_thread::sleep_for(patience);
    child.Kill();
  }
};

TEST_F(Files, ThoseThatOnceBrokeTheGameNoLongerDo) {
  test::FilePlayer player([this](pilot::Options options) -> pilot::Pilot& { return Launch(std::move(options)); },
                          {.scene = "Empty"}, /*draws=*/true);
  for (const char* folder : {"tests/data/samples", "tests/app/hostile_files"}) {
    for (const auto& file : std::filesystem::directory_iterator(engine::Resources::SharePath(folder))) {
      player.Play(engine::ReadFile(file, framework::nrbf::kMaxFileSize));
      EXPECT_EQ(player.Game().Errors(), 0) << file;
    }
  }
}

TEST_F(Files, BelongToOneGameAtATimeUntilItIsKilled) {
  const engine::TemporaryFolder home;
  const pilot::Options options{.home = home.Path(), .scene = "Empty", .echoLog = false, .prepare = test::AddTestAssets};
  Child first = LaunchInChild(options, [] {
    for (;;) pause();
  });
  // By now the child has saved and only pauses, so a difference found later can only come from the
  // second launch.
  const auto filesBefore = test::FilesIn(home.Path());

  EXPECT_THROW(Launch(options), engine::HomeInUseError);
  EXPECT_TRUE(test::FilesIn(home.Path()) == filesBefore) << "the second copy touched the files";
  first.Kill();
  Launch(options).Until("the data", data::DataManager::IsLoaded);
  data::RescanStoredFiles();
  EXPECT_EQ(App::ReplaysData().size(), 1u);
}

TEST_F(Files, AreWholeWheneverTheGameIsKilled) {
  const engine::TemporaryFolder home;
  const pilot::Options options{.home = home.Path(), .scene = "Empty", .echoLog = false, .prepare = test::AddTestAssets};
  const auto launch = [&] { Launch(options).Until("the data", data::DataManager::IsLoaded); };
  launch();
  test::SaveEveryKindOfFile(999);
  const auto start = std::chrono::steady_clock::now();
  // The save before this one is a warm-up. This one is timed, and its length sets the range of the
  // delays before the kills.
  test::SaveEveryKindOfFile(1000);
  const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  engine::RandomStream random(1);
  for (int kill = 0; kill < 200; ++kill) {
    const int before = App::UserData().Coins.Value();
    // The parent's game has to let go of the home before the fork, because a home in use is
    // refused to the child.
    game.reset();
    // The kill comes up to about one and a half rounds after the child is ready: with a round of
    // 4000 µs and a draw of 75, after 3000 µs.
    KillWhileSaving(options, round * random.Integer(0, 150) / 100);

    launch();
    data::RescanStoredFiles();
    // The child first saves the count it loaded and then counts up, so even the earliest kill may
    // not leave fewer coins than before.
    ASSERT_GE(App::UserData().Coins.Value(), before);
    ASSERT_GE(data::DataManager::UserData()->totalComplete, 1000);
    ASSERT_EQ(App::ReplaysData().size(), 1u);
    ASSERT_EQ(App::CustomLevels().size(), 1u);
    const auto replay = data::ReplayFiles::LoadReplay("ride");
    ASSERT_TRUE(replay);
    ASSERT_EQ(replay->Curves.at(0).Keys.size(), test::KeysOfReplay(App::ReplaysData().at(0).second.Score))
        << "the replay is not that of its ride record";
    ASSERT_TRUE(framework::nrbf::TryReadFile<data::Backup>(data::BackupManager::Path()));
  }
  // The count starts at 1000 and goes on from what each kill left, so this asks for more than 20
  // new versions to have reached the disk over the 200 kills.
  EXPECT_GT(App::UserData().Coins.Value(), 1020) << "the kills came before anything was saved";
}

}  // namespace
}  // namespace app
