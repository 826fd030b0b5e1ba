/*
 * Opens the shop's windows on a canvas of their own and drives them by taps, through purchases,
 * watched videos and videos closed early. The coins are what counts in the end: a reward must
 * arrive exactly once, or not at all. Where a window may be destroyed halfway, the payment must
 * not depend on it.
 */
#include "ads/ads_test.h"
#include "data/registry/app.h"
#include "engine/scene/scenes.h"
#include "gameplay/shop/ad_offers.h"
#include "gameplay/shop/free_coins_window.h"
#include "gameplay/shop/window.h"

namespace test {
namespace {

using data::App;
using gameplay::ScrollElement;
using gameplay::WindowType;

class ShopWindows : public AdsTest {
 protected:
  template <class T>
  T& Make(std::string_view path) {
    return engine::Template::Load(path).Instantiate<T>(&engine::Template::Load("UI/Canvas").Instantiate());
  }
  // Read from the file and not from memory, so a reward counts only once it has been saved.
  static int Coins() { return App::UserData().Coins.GetFromFile(); }
};

TEST_F(ShopWindows, TheItemWindowReusesItsEntriesAndFollowsAPurchase) {
  auto& window = Make<gameplay::Window>("Game/ItemWindow");
  // Only active entries are counted, so any left over from a longer list don't disturb the count.
  const auto entries = [&] { return window.GetNode().GetComponentsInChildren<ScrollElement>(engine::Search::Active); };
  window.Show(WindowType::Vehicles);
  game->Frames(2);
  EXPECT_FALSE(window.IsVisible());
  game->UntilPanelsRest();
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(entries().size(), App::VehicleNames().size());
  game->Tap("closeButton");
  game->UntilPanelsRest();

  window.Show(WindowType::Doll);
  game->UntilPanelsRest();
  ASSERT_EQ(entries().size(), App::DollNames().size());
  EXPECT_TRUE(entries()[1]->IsLocked());
  data::PlayerData::SetAndSaveItemBuyStatus(entries()[1]->Name(), true);
  // Exactly the price of the third entry: equal coins must be enough, while the last entry stays
  // out of reach. The window shows neither this nor the purchase until UpdateItems.
  App::UserData().Coins.Set(entries()[2]->Price());
  window.UpdateItems();
  EXPECT_FALSE(entries()[1]->IsLocked());
  EXPECT_TRUE(entries()[2]->EnoughMoney());
  EXPECT_FALSE(entries().back()->EnoughMoney());
}

TEST_F(ShopWindows, AWatchedVideoIsPaidOnceWheneverTheWindowGoes) {
  enum class Goes { Never, DuringTheVideo, BeforeThePayment };
  for (const Goes goes : {Goes::Never, Goes::DuringTheVideo, Goes::BeforeThePayment}) {
    Begin();
    Start();
    App::UserData().GoalIndex.Set(12);
    auto& window = Make<gameplay::FreeCoinsWindow>("Game/FreeCoinsWindow");
    // The Ref turns empty when the node is destroyed, whereas the plain reference would dangle.
    // The wait below therefore asks it first.
    const engine::Ref<gameplay::FreeCoinsWindow> shown = &window;
    int calls = 0;
    window.Show([&] {
      ++calls;
      if (goes == Goes::BeforeThePayment) window.GetNode().Destroy();
    });
    game->Tap("Watch");
    if (goes == Goes::DuringTheVideo) window.GetNode().Destroy();
    Watch();
    // It pays, shows the coins leave, and goes.
    game->Until("the window to go", [&shown] { return !shown || !shown->GetNode().IsActiveSelf(); });
    // The player begins with 100 coins, and at goal index 12 the video is worth 370.
    EXPECT_EQ(Coins(), 100 + 370) << int(goes);
    if (goes == Goes::Never) {
      EXPECT_EQ(calls, 2);
    }
  }
}

TEST_F(ShopWindows, AVideoLeftEarlyPaysNothingAndCancellingStillCallsBack) {
  Start();
  int calls = 0;
  Make<gameplay::FreeCoinsWindow>("Game/FreeCoinsWindow").Show([&] { ++calls; });
  game->Tap("Watch");
  game->Tap("Close ad");
  game->Tap("Cancel");
  game->UntilPanelsRest();
  EXPECT_EQ(Coins(), 100);
  // The one call comes from cancelling; closing the video early adds none.
  EXPECT_EQ(calls, 1);
}

TEST_F(ShopWindows, OnlyAnInterstitialThatWasServedAsAVideoPays) {
  Start();
  Settings().ratioInterPerReward = 1;  // So the second one is.
  // The first interstitial pays nothing and leaves 100; the second counts as a video and adds 250,
  // making 350.
  for (const int coins : {100, 350}) {
    gameplay::OfferInterstitial("Test", "item", /*force=*/true, 250);
    Watch();
    EXPECT_EQ(Coins(), coins);
  }
}

}  // namespace
}  // namespace test
