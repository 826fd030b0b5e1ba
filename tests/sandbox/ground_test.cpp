/*
 * Checks the sandbox's settings, delayed answers and event log through real files in a temporary
 * home folder. RestartWith writes the settings file before it starts the services, so that a new
 * run finds it there.
 */
#include <fstream>

#include "app/services.h"
#include "engine/assets/data_asset.h"
#include "engine/core/time.h"
#include "engine/storage/temporary_folder.h"
#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"
#include "sandbox/ground/settings.h"
#include "support/scene_test.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

class SandboxGround : public test::SceneTest {
 protected:
  // Members of this class are destroyed before those of its base, so the run is ended here, while
  // its home folder still exists.
  ~SandboxGround() override { run.reset(); }

  void RestartWith(std::string_view settings) {
    fs::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the restart.
    std::ofstream(folder / "settings.json") << settings;
    engine::RunOptions options = test::TestOptions();
    options.home = home.Path();
    Restart(options);
    engine::StartServices(app::Services(), options, {"sandbox settings", "sandbox events"});
  }

  engine::TemporaryFolder home;
  fs::path folder = home.Path() / "sandbox";
};

TEST_F(SandboxGround, TheFileOverridesTheDefaultsKeyByKey) {
  RestartWith(R"({"ads": {"latency": 2}, "remoteConfig": {"FTUE_Level": "Pinball"}})");
  EXPECT_EQ(Setting("ads", "latency").AsNumber(), 2);
  // The file names only the latency, so its neighbour in the same section keeps the default.
  EXPECT_TRUE(Setting("ads", "fill").AsBool());
  EXPECT_EQ(Setting("remoteConfig", "FTUE_Level").AsString(), "Pinball");
}

TEST_F(SandboxGround, AMalformedFileGivesOneLineAndTheDefaults) {
  // In the fourth text "online" is well formed and only "fill" has the wrong type, yet the whole
  // file is put aside: IsOnline stays true.
  for (const char* settings :
       {"", R"({"online": false)", "[]", R"({"online": false, "ads": {"fill": "no"}})", R"({"online": null})"}) {
    RestartWith(settings);
    EXPECT_TRUE(IsOnline()) << settings;
    EXPECT_TRUE(Settings() == engine::LoadValue("Settings/Sandbox")) << settings;
    EXPECT_EQ(log->Count("settings.json"), 1) << settings;
  }
}

TEST_F(SandboxGround, AnswersComeLaterInRealTimeOrNever) {
  RestartWith(R"({"store": {"latency": 0}, "ads": {"latency": 1}, "review": {"answers": false}})");
  // With game time standing still, only real time can bring the answers.
  engine::Time::SetScale(0);
  std::string answered;
  for (const char* section : {"store", "ads", "review"})
    AnswerLater(section, [&answered, section] { answered += section; });
  // Even a latency of 0 doesn't answer within the call itself.
  EXPECT_EQ(answered, "");
  Wait(0.9);
  EXPECT_EQ(answered, "store");
  Wait(5);
  // After 5.9 seconds in all the one-second answer has come, and the silent section still hasn't
  // called back.
  EXPECT_EQ(answered, "storeads");
}

TEST_F(SandboxGround, TheEventLogIsRotatedBetweenLines) {
  RestartWith("{}");
  // The text alone fills the limit, so the line around it goes past it. It is still written whole,
  // and the next event starts a new file.
  Record("analytics", "bulky", {{"text", std::string(kMaxEventLogSize, 'x')}});
  // The line break is written as an escape, which keeps one event to a line.
  Record("analytics", "first", {{"text", "two\nlines"}});
  Record("store", "second");

  std::stringstream content;
  content << std::ifstream(folder / "events.jsonl").rdbuf();
  EXPECT_EQ(content.str(), R"({"service":"analytics","name":"first","params":{"text":"two\nlines"}}
{"service":"store","name":"second","params":{}}
)");
  EXPECT_GT(fs::file_size(folder / "events.1.jsonl"), kMaxEventLogSize);
}

}  // namespace
}  // namespace sandbox
