/*
 * Checks where banner and rectangle ads appear, when they give way, and how long toasts last. A
 * typical case starts the networks, asks the facade for an ad, and then reads the texts on the
 * screen, the areas of nodes or the events that were sent. Ads take time to load, so checks tend
 * to follow a wait. The loops over networks call Begin again, which launches a new installation
 * for each round.
 */
#include "ads/ads_test.h"
#include "ads/networks/admob/ad_placement.h"
#include "ads/notices/ads_toast.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "framework/panels/ui_anim.h"

namespace ads {
namespace {

using enum AdMediation;

class Banners : public test::AdsTest {
 protected:
  static engine::Rect AreaOf(engine::Node& node) { return engine::RectTransform::Of(node).ScreenArea(); }
  // The ad's root node is not measured itself: its first child is the visible card.
  static engine::Rect CardOf(std::string_view name) {
    return AreaOf(*engine::Ref(engine::Scenes::FindNode(name))->Children().front());
  }
};

TEST_F(Banners, AScreenKeepsClearOfTheBannerOnEitherEdgeInAnyWindow) {
  for (const AdMediation network : {MAX, ADMOB}) {
    for (const BannerPos position : {BannerPos::BottomCenter, BannerPos::TopCenter}) {
      Begin();
      Settings().useBanner = network;
      Settings().bannerPosition = position;
      engine::Node& screen = engine::Template::Load("UI/Canvas").Instantiate();
      Start();
      AdsManager::InitBanner();
      for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1280, 720}, {2520, 1080}}) {
        engine::Screen::SetSize(size);
        game->Wait(0.3);
        const engine::Rect banner = CardOf("TestBanner(Clone)");
        // The y axis points up here. A banner at the bottom has to end where the screen begins,
        // one at the top has to begin where the screen ends, and the two heights together fill the
        // window.
        const bool isBelow = position == BannerPos::BottomCenter;
        EXPECT_NEAR(isBelow ? banner.max.y : banner.min.y, isBelow ? AreaOf(screen).min.y : AreaOf(screen).max.y, 0.5);
        EXPECT_NEAR(banner.Size().y + AreaOf(screen).Size().y, size.y, 0.5);
      }
    }
  }
}

TEST_F(Banners, RemovingTheAdsTakesTheBannerAwayAndGivesItsRoomBack) {
  engine::Node& screen = test::Spawn(R"({"include": "UI/Canvas", "children": [
    {"name": "switch", "include": "UI/Toggle", "AdsManagerUI": {"eventName": "IsRemoveAds"}}]})");
  Start();
  AdsManager::InitBanner();
  game->UntilText("TEST AD");
  game->Tap("switch");
  game->Wait(0.5);
  // Both calls come after the removal and must show nothing. The lower edge at 0 then proves that
  // the reserved strip was given back.
  AdsManager::ShowBanner();
  AdsManager::ShowMrec(BannerPos::Center);
  game->Wait(0.5);
  EXPECT_FALSE(Shows("TEST AD"));
  EXPECT_NEAR(AreaOf(screen).min.y, 0, 0.01);
}

TEST_F(Banners, AnAdThatLoadsLateShowsOnlyIfItIsStillWanted) {
  for (const AdMediation network : {MAX, ADMOB}) {
    Begin();
    Settings().useBanner = Settings().useMRec = network;
    Start();
    AdsManager::InitBanner();
    AdsManager::ShowMrec(BannerPos::Center, {0, 0}, /*hideSmallBanner=*/true);
    game->Frames(2);
    // The rectangle is hidden two frames after it was asked for, before its load is through, and
    // the banner was hidden along with it. Neither may count an impression when its load arrives
    // later.
    AdsManager::HideMrec();
    game->Wait(1);
    EXPECT_EQ(CountSent("impression", "ads"), 0);

    // By now the rectangle has loaded, so it has to appear within the call, without a frame in
    // between.
    AdsManager::ShowMrec(BannerPos::Center);
    EXPECT_TRUE(engine::Scenes::FindNode("TestRectangle(Clone)"));
    AdsManager::HideMrec(/*showSmallBanner=*/true);
    game->Frames(1);
    EXPECT_TRUE(Shows("Banner") && !Shows("Medium rectangle"));
  }
}

TEST_F(Banners, MaxRetriesItsBannerOnceAndAdmobThreeTimes) {
  // The counts include the first request: 1 + 1 retry for MAX and 1 + 3 for AdMob.
  for (const auto& [network, requests] : {std::pair{MAX, 2}, {ADMOB, 4}}) {
    Begin();
    Settings().useBanner = network;
    Start();
    // Fill is switched off and the record cleared after Start, so that the loads of interstitials
    // and videos stay out of the count.
    Network(R"("fill": false)");
    sent->Clear();
    AdsManager::InitBanner();
    game->Wait(60);
    EXPECT_EQ(CountSent("request", "ads"), requests);
  }
}

TEST_F(Banners, TheRectangleSitsWhereItIsAskedToUntilAPanelOpens) {
  engine::Node& screen = test::Spawn(R"({"include": "UI/Canvas", "children": [
    {"name": "popup", "include": "UI/Popup", "AdsManagerMrecHelper": {}}]})");
  Start();
  AdsManager::ShowMrec(BannerPos::RightCenter, {-16, 0});
  game->UntilText("Medium rectangle");
  const engine::Rect card = CardOf("TestRectangle(Clone)");
  // The offset of -16 moves the card left from the right edge of a window 1280 wide, so it ends at
  // 1264.
  EXPECT_NEAR(card.max.x, 1280 - 16, 0.5);
  EXPECT_NEAR(card.Center().y, 360, 0.5);

  screen.Find("popup")->RequireComponent<framework::UIAnim>().Show();
  game->Frames(1);
  EXPECT_FALSE(Shows("Medium rectangle"));
}

TEST_F(Banners, ATapOnTheCardIsReportedAsEachNetworkReportsIt) {
  Settings().useBanner = ADMOB;
  Settings().useMRec = MAX;
  Start();
  AdsManager::InitBanner();
  AdsManager::ShowMrec(BannerPos::Center);
  game->UntilText("Medium rectangle");
  game->UntilText("Banner");
  game->Tap("Medium rectangle");
  game->Tap("Banner");
  game->Frames(2);
  EXPECT_EQ(CountSent("click", "ads"), 2);
  EXPECT_EQ(CountSent("ad_mrec_click"), 1);
  EXPECT_EQ(CountSent("ad_banner_showsuccess"), 1) << "AdMob tells of the page that a tap opens";
}

TEST_F(Banners, APlaceholderReservesItsOwnHeight) {
  test::Spawn(R"({"RectTransform": {"size": [1080, 1920]}, "children": [
    {"name": "banner", "RectTransform": {"size": 1}, "AspectRatioFitter": {"mode": "None"}, "AdsBannerObj": {}}]})");
  game->Frames(2);
  EXPECT_EQ(Settings().customSafeBannerArea, 158);
}

// Divided by the scale of 3, the safe area measures 360 by 720 points. A card of 300 by 250 is
// centred at (30, 235), and the offset (-16, 8) moves it left and up to (14, 227). At the bottom,
// y is 720 - 250 - 8 = 462.
TEST(AdPlacement, CountsPointsFromTheTopLeftOfTheSafeArea) {
  const DeviceMetrics phone{3, 360, {{0, 90}, {1080, 2250}}};
  const std::pair<BannerPos, glm::ivec2> cases[] = {
      {BannerPos::Center, {14, 227}},      {BannerPos::TopCenter, {14, -8}},    {BannerPos::BottomCenter, {14, 462}},
      {BannerPos::LeftCenter, {-16, 227}}, {BannerPos::RightCenter, {44, 227}}, {BannerPos::None, {30, 500}},
  };
  for (const auto& [position, expected] : cases) {
    EXPECT_EQ(AdCustomPosition(phone, {300, 250}, position, {-16, 8}), expected) << engine::EnumName(position);
  }
}

using Toast = test::AdsTest;

TEST_F(Toast, CountsRealTimeButStandsStillDuringAnAd) {
  // If the toast counted scaled time, its one second would last a hundred.
  engine::Time::SetScale(0.01f);
  AdsToast::ShowNotice("Hello", 1);
  game->Wait(0.9);
  EXPECT_TRUE(Shows("Hello"));
  AdsManager::PauseApp(true);
  game->Wait(5);
  EXPECT_TRUE(Shows("Hello"));
  AdsManager::PauseApp(false);
  engine::Time::SetScale(0.01f);
  // 0.9 seconds before the pause and 0.4 after it make 1.3, which is past the notice's one second.
  // The 5 seconds of the pause must not count.
  game->Wait(0.4);
  EXPECT_FALSE(Shows("Hello"));
}

TEST_F(Toast, ANoticeThatReplacesAnotherLastsItsWholeTime) {
  AdsToast::ShowNotice("First", 2);
  game->Wait(1);
  AdsToast::ShowNotice("Second", 2);
  // This is 2.6 seconds after the first notice, whose own end must not take the second away, and
  // 1.6 into the second.
  game->Wait(1.6);
  EXPECT_TRUE(Shows("Second"));
  game->Wait(0.8);
  EXPECT_FALSE(Shows("Second"));
}

TEST_F(Toast, ANoticeThatComesDuringTheLastOnesFadeStays) {
  // Each round lets the fade run one frame longer before the notice comes, from 0 to 9, to catch
  // it at different stages.
  for (int frames = 0; frames < 10; ++frames) {
    AdsToast::ShowLoading("First", 9);
    game->Wait(0.5);
    AdsToast::HideLoading();
    game->Frames(frames);
    AdsToast::ShowNotice("Second", 1);
    game->Wait(0.4);
    EXPECT_TRUE(Shows("Second")) << frames;
    game->Wait(1);
  }
}

}  // namespace
}  // namespace ads
