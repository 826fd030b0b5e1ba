/*
 * Checks what the analytics, attribution and consent code passes to the sandbox's services, in
 * what form, and what becomes of it when a service is late, silent or failing. Most tests override
 * the sandbox's settings, run a start-up routine to its end, and then read the reports in sent or
 * the messages in log. The order matters: an event logged before analytics has started is dropped,
 * whereas a user property is held back and sent later.
 */
#include <thread>

#include "data/core/reports.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/debug/debug_mode.h"
#include "sandbox/providers/local_analytics.h"
#include "services/attribution/apps_flyer_helper.h"
#include "services/attribution/att_helper.h"
#include "services/consent/admob_consent_controller.h"
#include "services/sdk/sdk.h"
#include "services/services_test.h"

namespace services {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Analytics = test::ServicesTest;

TEST(EventFormat, NamesAreCutBetweenCharactersAndLowered) {
  // The dot turns into an underscore, and the dotless ı into a plain i.
  EXPECT_EQ(NormalizeEventName("Scene.Maın"), "scene_main");
  EXPECT_EQ(NormalizeEventName(std::string(40, 'A')), std::string(32, 'a'));
  // The limit of 32 counts characters, not bytes: 30 letters and two of the three Cyrillic ones
  // remain, which is 34 bytes in UTF-8. A cut at 32 bytes would have kept just one of them.
  EXPECT_EQ(NormalizeEventName(std::string(30, 'a') + "ЯЯЯ"), std::string(30, 'a') + "яя");
}

TEST(EventFormat, ValuesAreConvertedByTheirType) {
  // A capital gets an underscore before it unless it starts the text or follows a space, so "2B"
  // gives "2_b" but " Stairs" gives " stairs". A text that already has an underscore stays as it
  // is. Enumerators go out by name and booleans as text, while numbers remain numbers, even beyond
  // 32 bits. An empty value or an empty key drops the parameter.
  const std::pair<EventParameter, const char*> cases[] = {
      {{"Key", "ADMOB"}, R"({"key":"a_d_m_o_b"})"},
      {{"k", "EndScreen"}, R"({"k":"end_screen"})"},
      {{"k", "Simple Stairs 2B"}, R"({"k":"simple stairs 2_b"})"},
      {{"k", "TotalPlay_Count"}, R"({"k":"TotalPlay_Count"})"},
      {{"k", FirebaseStatus::NoInternet}, R"({"k":"NoInternet"})"},
      {{"k", true}, R"({"k":"True"})"},
      {{"k", int64_t{1} << 40}, R"({"k":1099511627776})"},
      {{"k", 0.5f}, R"({"k":0.5})"},
      {{"k", engine::Value()}, "{}"},
      {{"", 1}, "{}"},
  };
  for (const auto& [parameter, json] : cases) EXPECT_EQ(engine::Value(NormalizeParameters({parameter})).Dump(), json);
}

TEST_F(Analytics, ReportsAreDroppedUntilItHasStarted) {
  FirebaseManager::LogEvent("Early");
  // Marks the start-up as begun. From here a dropped event is logged as a warning, although the
  // analytics status quoted in the message is still Initialing.
  FirebaseManager::SetStatus(FirebaseStatus::Checking);
  FirebaseManager::LogEvent("Meanwhile");
  Await(FirebaseRemote::Init());
  FirebaseManager::LogEvent("Scene.Main", {{"From", "EndScreen"}});

  // Every launch reports something before the start-up begins, and that is no cause for a warning.
  EXPECT_THAT(log->TypesOf("Firebase AnalyticStatus: Initialing Early"), ElementsAre(engine::LogType::Log));
  EXPECT_THAT(log->TypesOf("Firebase AnalyticStatus: Initialing Meanwhile"), ElementsAre(engine::LogType::Warning));
  EXPECT_THAT(sent->Names(), ElementsAre("scene_main"));
  EXPECT_EQ(sent->Parameters("scene_main"), R"({"from":"end_screen"})");
}

TEST_F(Analytics, UserPropertiesSetBeforeItHasStartedAreSentOnceItHas) {
  data::DataManager::UserData()->SetIsVIP(true);
  // The second value replaces the first while both wait, so True must not be sent at all.
  data::DataManager::UserData()->SetIsVIP(false);
  Await(FirebaseRemote::Init());
  // Those of the first load, and the latest value of each.
  const std::vector<std::string> properties = sent->Names("userProperty");
  for (const char* written : {"session", "is_new", "version_install", "version_current", "is_vip"}) {
    EXPECT_EQ(std::ranges::count(properties, written), 1) << written;
  }
  EXPECT_EQ(sent->Parameters("is_vip"), R"({"value":"False"})");
}

TEST_F(Analytics, DebugModeSilencesOnlyTheFreeFormEvents) {
  StartServices();
  framework::DebugMode::SetIsOn(true);
  FirebaseManager::LogEvent("free");
  // Step 0 gives two events, the general beginning and its own, while step 1 gives only its own.
  FirebaseManager::LogTutorial(0, false, 2);
  FirebaseManager::LogTutorial(1, false, 2);
  data::Reports::Get().levelUp.Raise({.level = 4, .levelName = "OldCoupe", .character = "Knight"});
  data::Reports::Get().crash.Raise(std::runtime_error("oops"));
  data::DataManager::UserData()->SetIsVIP(true);

  // The event called "free" is missing here. So are the crash and the user property, which are not
  // listed among the events and are looked up by name below.
  EXPECT_THAT(sent->Names(), ElementsAre("tutorial_begin", "tutotial_0_2", "tutotial_1_2", "level_up"));
  EXPECT_EQ(sent->Parameters("level_up"),
            R"({"level":4,"level_name":"OldCoupe","content":"default","character":"Knight"})");
  EXPECT_EQ(sent->Parameters("non_fatal"), R"({"message":"oops"})");
  EXPECT_EQ(sent->Parameters("is_vip"), R"({"value":"True"})");
}

TEST_F(Analytics, TheStartUpEndsWhateverTheServicesDo) {
  using enum FirebaseStatus;
  // Each time-out costs the start-up 2.5 seconds. Silent messaging holds up only itself, but
  // without analytics all three parts stay at Initialing.
  const struct {
    const char* settings;
    int timeOuts;
    FirebaseStatus analytics, remote, messaging;
  } cases[] = {
      {"{}", 0, Initialized, Completed, Completed},
      {R"({"online": false})", 0, Initialized, Completed, Completed},
      {R"({"messaging": {"fails": true}})", 0, Initialized, Completed, Faulted},
      {R"({"messaging": {"answers": false}})", 1, Initialized, Completed, Initialing},
      {R"({"analytics": {"fails": true}})", 1, Initialing, Initialing, Initialing},
      {R"({"analytics": {"latency": 3}})", 1, Initialing, Initialing, Initialing},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.settings);
    Begin();
    Sandbox(each.settings);
    EXPECT_NEAR(Await(FirebaseRemote::Init()), each.timeOuts * 2.5, 0.25);
    // Brings the total to about 3.5 seconds, past the latency of 3 in the last case, so a late
    // answer would show if it still changed a status.
    game->Wait(1);
    EXPECT_EQ(FirebaseManager::AnalyticStatus(), each.analytics);
    EXPECT_EQ(FirebaseManager::RemoteStatus(), each.remote);
    EXPECT_EQ(FirebaseManager::MessageStatus(), each.messaging);
  }
}

TEST_F(Analytics, TheDependencyCheckMayAnswerOnAnotherThread) {
  struct Threaded : sandbox::LocalAnalytics {
    // Returns at once and leaves the answer to the new thread, so it can arrive at any point of
    // the routine's progress.
    void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> answer) override {
      worker = std::jthread(answer, DependencyStatus::Available);
    }
    // A jthread joins when it is destroyed, so the thread can't outlive its provider.
    std::jthread worker;
  };
  Provide<AnalyticsSdk>(std::make_unique<Threaded>());
  const auto running = engine::StartRoutine(nullptr, FirebaseManager::DoCheckStatus({}, 1e9f));
  while (running) game->Frames(1);
  EXPECT_EQ(FirebaseManager::AnalyticStatus(), FirebaseStatus::Initialized);
}

TEST_F(Analytics, APushMessageIsKeptAndNoSecretIsLogged) {
  Sandbox(R"({"pushMessage": "hello"})");
  Await(ATTHelper::DOCheckATT());
  Await(FirebaseRemote::Init());

  ASSERT_TRUE(FirebaseManager::FirebaseMessage());
  EXPECT_EQ(FirebaseManager::FirebaseMessage()->text, "hello");
  EXPECT_THAT(sent->Names("attribution"), Contains("uninstall_token"));
  // Neither the push token nor the attribution key may appear in any message, not even as a part
  // of it.
  EXPECT_EQ(log->Count(FirebaseManager::FirebaseToken()), 0);
  EXPECT_EQ(log->Count(AppsFlyerHelper::devKey()), 0);
}

TEST_F(Analytics, AdRevenueStartsOnceAfterAConversionAnswerOfEitherKind) {
  // Offline the conversion answer is a failure, and it starts the ad revenue all the same.
  Sandbox(R"({"online": false})");
  Await(ATTHelper::DOCheckATT());
  AwaitAnswerOf("attribution");
  EXPECT_THAT(sent->Names("attribution"), ElementsAre("start", "ad_revenue_start"));

  // A second round in the same run, now with a successful answer. The list below stays as it was,
  // so neither call is repeated.
  Sandbox(R"({"online": true})");
  Await(ATTHelper::DOCheckATT());
  AwaitAnswerOf("attribution");
  EXPECT_EQ(log->Count("onConversionDataSuccess"), 1);
  EXPECT_THAT(sent->Names("attribution"), ElementsAre("start", "ad_revenue_start"));

  Begin();
  // With conversion data switched off no answer is asked for, and the ad revenue doesn't start.
  test::Spawn(R"({"AppsFlyerHelper": {"getConversionData": false}, "ATTHelper": {}})");
  Await(ATTHelper::DOCheckATT());
  AwaitAnswerOf("attribution");
  EXPECT_THAT(sent->Names("attribution"), ElementsAre("start"));
}

TEST_F(Analytics, ConsentReachesTheCallerAndTheWidgets) {
  // Where consent is required and not yet given, ads are held back but the privacy button works. A
  // failure allows neither.
  const struct {
    const char* settings;
    bool canRequestAds, offersPrivacyOptions, fails;
  } cases[] = {
      {R"({"online": true})", true, false, false},
      {R"({"consent": {"required": true}})", false, true, false},
      {R"({"online": false})", false, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.settings);
    Sandbox(each.settings);
    // The path "." stands for the node itself, so the controller drives the Button and Label
    // beside it.
    engine::Node& node = test::Spawn(R"({"Canvas": {}, "Button": {}, "Label": {},
                                         "AdmobConsentController": {"privacyButton": ".", "errorText": "."}})");
    auto& controller = node.RequireComponent<AdmobConsentController>();
    // Keeps each answer rather than the last, so that a second one would be noticed. An answer
    // without a value means success.
    std::vector<std::optional<std::string>> answers;
    // Forgets the consent state first, so that one case doesn't decide the next.
    controller.ResetConsentInformation();
    controller.GatherConsent([&answers](const auto& error) { answers.push_back(error); });
    game->Until("the answer", [&answers] { return !answers.empty(); });
    AwaitAnswerOf("consent");  // Nor a second.

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].has_value(), each.fails);
    EXPECT_EQ(node.RequireComponent<engine::Label>().Text(), answers[0].value_or(""));
    EXPECT_EQ(controller.CanRequestAds(), each.canRequestAds);
    EXPECT_EQ(node.RequireComponent<engine::Button>().IsInteractable(), each.offersPrivacyOptions);
  }
}

}  // namespace
}  // namespace services
