/*
 * Plays the shop and the rating popup as a player would, by tapping captions and targets, and
 * checks the coins paid, the events sent and the texts shown. The sandbox stands in for the store
 * and the review service, and its overrides make them slow, silent or offline. Restart carries on
 * with what was saved, whereas Begin starts from a new installation, and several tests depend on
 * that difference.
 */
#include "data/coins/soft_currency_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "sandbox/providers/local_analytics.h"
#include "services/popups/popup_hooks.h"
#include "services/rating/popup_review.h"
#include "services/sdk/sdk.h"
#include "services/services_test.h"
#include "services/store/popup_iap.h"

namespace services {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Shop : public test::ServicesTest {
 protected:
  static constexpr int kSmallPack = 2000;
  static constexpr int kStarterPack = 4000;

  /// Once the store has started.
  void Open() {
    AwaitAnswerOf("store");
    PopupIAP::Show();
    game->UntilPanelsRest();
  }
  /// And waits for the store's answer to what they ask.
  void Tap(std::initializer_list<std::string_view> targets) {
    // The taps follow one another without waiting for the store, whose answer is awaited once,
    // after the last.
    for (const std::string_view target : targets) game->Tap(target);
    AwaitAnswerOf("store");
    game->UntilPanelsRest();
  }
  int Gained() const { return data::SoftCurrencyManager::Coins() - _startingCoins; }

 private:
  // Read after the base class has launched the game, and not again after a restart, so Gained
  // measures across all the runs of a test.
  int _startingCoins = data::SoftCurrencyManager::Coins();
};

TEST_F(Shop, APackPaysEachTimeThatItIsConfirmed) {
  int mrecHides = 0;
  // Subscribed before the shop opens, since opening it is what hides the banner.
  PopupHooks::Get().hideMrec.Subscribe(nullptr, [&mrecHides] { ++mrecHides; });
  StartServices();
  Open();
  EXPECT_THAT(pilot::VisibleTexts(), Contains("HANDFUL"));
  EXPECT_EQ(mrecHides, 1);
  EXPECT_THAT(sent->Names(), Contains("coins_small_show"));
  // Drops the events of opening, so that the list at the end holds only the outcomes of purchases.
  sent->Clear();

  Tap({"coins_small", "Cancel"});
  EXPECT_EQ(Gained(), 0);
  Tap({"coins_small", "Buy"});
  Tap({"coins_small", "Buy"});
  Sandbox(R"({"online": false})");
  Tap({"coins_small", "Cancel"});
  // Four attempts, of which the two confirmed ones pay: 2 * 2000 = 4000.
  EXPECT_EQ(Gained(), 2 * kSmallPack);
  EXPECT_THAT(sent->Names(),
              ElementsAre("coins_small_failed", "coins_small_success", "coins_small_success", "coins_small_failed"));
}

TEST_F(Shop, APurchasePaysEvenIfReportingItFails) {
  struct Broken : sandbox::LocalAnalytics {
    void LogEvent(std::string_view, const engine::Value::Members&) override { throw SdkException("broken"); }
  };
  StartServices();
  Open();
  // Replaced only once the shop is open, so that the one exception expected below comes from
  // reporting the purchase.
  Provide<AnalyticsSdk>(std::make_unique<Broken>());
  Tap({"coins_small", "Buy"});
  expectedExceptions = 1;
  EXPECT_EQ(Gained(), kSmallPack);
}

TEST_F(Shop, APurchaseThatOutlastsItsScenePaysWhenTheShopNextOpens) {
  Open();
  // Long enough for the scene to be gone before the store answers, while the wait of 3 seconds
  // below outlasts it.
  Sandbox(R"({"store": {"latency": 2}})");
  game->Tap("coins_small");
  game->Tap("Buy");
  engine::Scenes::Load("Empty");
  game->Wait(3);
  PopupIAP::Show();  // There is none in this scene.
  EXPECT_EQ(Gained(), 0);

  // The first launch pays the pending pack. The second shows that it was then settled, since the
  // gain stays at 2000 instead of growing to 4000.
  for (int launch = 0; launch < 2; ++launch) {
    game->Restart();
    Open();
    EXPECT_EQ(Gained(), kSmallPack);
  }
}

TEST_F(Shop, AReceiptPaysOnceHoweverOftenItIsRestored) {
  Open();
  // Nothing has been bought yet, so there is nothing to restore.
  Tap({"Restore purchases"});
  EXPECT_EQ(Gained(), 0);
  Tap({"starter_pack", "Buy"});
  EXPECT_THAT(pilot::VisibleTexts(), Contains("Purchased"));
  Tap({"Restore purchases"});
  game->Restart();
  Open();
  Tap({"Restore purchases"});
  EXPECT_THAT(pilot::VisibleTexts(), Contains("Purchased"));
  EXPECT_EQ(Gained(), kStarterPack);

  engine::Preferences::DeleteAll();  // As after installing the game anew.
  game->Restart();
  Open();
  // Even with the preferences gone, two restorations in a row must leave 4000 and not 8000.
  Tap({"Restore purchases", "Restore purchases"});
  EXPECT_EQ(Gained(), kStarterPack);
}

TEST_F(Shop, OffersAVideoAndCanBeLeftWhileTheStoreIsSilent) {
  using data::SoftCurrencyManager;
  // Overridden in the prepare step of the launch, so that the store is silent from the start.
  Launch({.scene = "Popups", .prepare = [] { Sandbox(R"({"store": {"answers": false}})"); }});
  // Removes the handlers already there, so that only the one below answers the request, at once
  // and with success.
  SoftCurrencyManager::OnVideoRequested().Clear();
  SoftCurrencyManager::OnVideoRequested().Subscribe(nullptr, [](const SoftCurrencyManager::VideoRequest& request) {
    request.answer(SoftCurrencyManager::VideoResult::ShowSuccess);
  });
  Open();
  Tap({"coins_small", "Cancel", "coinsForVideoButton", "closeShopButton"});
  // The video's reward alone, as the cancelled pack adds nothing.
  EXPECT_EQ(Gained(), 250);
  EXPECT_THAT(pilot::VisibleTexts(), testing::Not(Contains("Need more coins?")));
}

class Rating : public test::ServicesTest {
 protected:
  // Sets the number of goals directly and looks for the popup's "Not now" caption. An offered
  // popup stays open, so the caller has to answer it or restart before asking again.
  bool IsOfferedAt(int completedGoals) {
    game->Frames(2);
    data::DataManager::UserData()->totalComplete = completedGoals;
    PopupReview::CheckToShow();
    game->UntilPanelsRest();
    return std::ranges::count(pilot::VisibleTexts(), "Not now") > 0;
  }
  // Types without tapping a field first, so the feedback panel must take the input by itself.
  void Decline(std::string_view feedback) {
    game->Tap("Not now");
    game->Reach("Send");
    game->Type(feedback);
    game->Tap("Send");
    game->UntilPanelsRest();
  }
};

// The first offer comes at 3 goals and the second at 6, but not within the same run. After the
// restart 5 goals are still too few, and once both offers are used up even 100 bring no third.
TEST_F(Rating, IsOfferedOnceInARunAndTwiceInAll) {
  EXPECT_FALSE(IsOfferedAt(2));
  EXPECT_TRUE(IsOfferedAt(3));
  Decline("");
  EXPECT_FALSE(IsOfferedAt(6));
  game->Restart();
  EXPECT_FALSE(IsOfferedAt(5));
  EXPECT_TRUE(IsOfferedAt(6));
  game->Restart();
  EXPECT_FALSE(IsOfferedAt(100));
}

TEST_F(Rating, FeedbackGoesOutAsTypedUnlessItIsEmpty) {
  StartServices();
  PopupReview::Show();
  Decline("More Saws");
  PopupReview::Show();
  Decline("");
  // The first refusal sends its feedback, the second, left empty, only the closing event.
  EXPECT_THAT(sent->Names(), ElementsAre("rate_close", "feedback", "rate_close"));
  EXPECT_EQ(sent->Parameters("feedback"),
            R"({"appBundleID":"com.quillomar.vortelline","platform":"Sandbox","content":"More Saws"})");
}

TEST_F(Rating, RatingEndsTheOffersAndFallsBackToTheStorePage) {
  for (const bool isOnline : {true, false}) {
    Begin();
    StartServices();
    sandbox::OverrideSettings(engine::Value::Members{{"online", isOnline}});
    ASSERT_TRUE(IsOfferedAt(3));
    game->Tap("Rate");
    game->Until("the review", [] { return PopupReview::IsRated(); });
    game->UntilPanelsRest();
    // Online the review is launched in the game, offline the store's page is opened instead. Both
    // count as rated.
    EXPECT_THAT(sent->Names("review"), ElementsAre(isOnline ? "launch" : "store_page"));
    EXPECT_THAT(sent->Names(), ElementsAre("rate_submit"));
    EXPECT_EQ(PopupReview::CountWinToShow(), PopupReview::kNever);

    // Undoes the kNever just checked, so that after the restart only the remembered rating can
    // hold the offer back.
    PopupReview::SetCountWinToShow(1);
    game->Restart();
    EXPECT_FALSE(IsOfferedAt(100));
  }
}

TEST_F(Shop, EveryTextReadsInBothLanguagesOnEveryShapeOfScreen) {
  for (const auto& [language, size] : test::EveryDevice()) {
    Begin(language, size);
    const std::string device = fmt::format("{} {}x{}", language, size.x, size.y);
    // Names the device and the last tap in each failure, since one loop covers all combinations.
    const auto expectReadsAfter = [&](std::string_view target) {
      Tap({target});
      ExpectEveryTextReads(language, fmt::format("{}, after {}", device, target));
    };
    Open();
    expectReadsAfter("starter_pack");
    expectReadsAfter("confirmButton");
    PopupReview::Show();
    game->UntilPanelsRest();
    ExpectEveryTextReads(language, device);
    expectReadsAfter("notNowButton");
    // Typed in the language under test, so that its own letters are measured in the feedback
    // field.
    game->Type(language == "ru" ? "Пилы могли бы крутиться быстрее, а лестницы быть вдвое длиннее"
                                : "The saws could spin faster, and the stairs could be twice as long");
    ExpectEveryTextReads(language, device + ", with a long feedback");
    // A text without a translation would have left this message in the log.
    EXPECT_EQ(log->Count("doesn't contain key"), 0);
  }
}

}  // namespace
}  // namespace services
