/*
 * Runs the game and follows a change of the coin balance: SoftCurrencyManager stores it at once,
 * and afterwards it reaches the subscribers and the counter on screen. The fixture subscribes
 * before each test body and collects the reported balances in _reported. The balance starts at
 * 100, which the expected sums build on. The video tests put their own handler in place of the
 * existing ones, keep the request it receives and call its answer by hand, so the test decides how
 * the video ended.
 */
#include <climits>

#include "app/game_run.h"
#include "data/coins/soft_currency_manager.h"
#include "data/registry/app.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "framework/widgets/dynamic_text.h"
#include "framework/widgets/particle_lock_at.h"
#include "support/scene_test.h"

namespace data {
namespace {

using Result = SoftCurrencyManager::VideoResult;

class CoinsTest : public test::RunTest<app::GameRun> {
 protected:
  CoinsTest() {
    // Members are constructed before this body runs, so the callback can push into _reported from
    // the first report on.
    SoftCurrencyManager::OnChanged().Subscribe(nullptr, [this](int balance) { _reported.push_back(balance); });
  }
  engine::Node& SpawnCounter() { return engine::Template::Load("UI/CoinCounter").Instantiate(&_canvas); }

  engine::Node& _canvas = engine::Template::Load("UI/Canvas").Instantiate();
  std::vector<int> _reported;
};

TEST_F(CoinsTest, TheBalanceIsSavedAtOnceAndShownLaterEvenInAPause) {
  const auto& counter = *SpawnCounter().GetComponentInChildren<framework::DynamicText>();
  const engine::Ref<engine::Node> second = &SpawnCounter();
  engine::Time::SetScale(0);
  SoftCurrencyManager::Add(10);
  SoftCurrencyManager::Add(10);
  EXPECT_EQ(App::UserData().Coins.GetFromFile(), 120);
  const double shownAfter = counter.ChangeTime() / 2;  // Half the count's length, whatever the time scale.
  // Stops two frames short of the change, so the three frames further down cross it: 100 is still
  // shown here and 120 after them.
  Wait(shownAfter - 2 * test::kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(counter.Value(), 100);
  Frames(3);
  EXPECT_EQ(counter.Value(), 120);
  // Two additions give two reports, and both carry 120, not 110 and then 120, because the reports
  // go out after both additions are made.
  EXPECT_EQ(_reported, (std::vector{120, 120}));
}

TEST_F(CoinsTest, WithoutAManagerCoinsAreStillSavedAndNeverWrapRound) {
  // On top of the 100 coins held, a plain int sum would overflow; the balance stops at INT_MAX
  // instead.
  SoftCurrencyManager::Add(INT_MAX);
  Frames(1);
  EXPECT_EQ(App::UserData().Coins.GetFromFile(), INT_MAX);
  EXPECT_EQ(_reported, std::vector{INT_MAX});
}

TEST_F(CoinsTest, GainedCoinsFlyToTheCounterAndSpentOnesDoNot) {
  engine::Node& counter = SpawnCounter();
  auto& coins = *counter.GetComponentInChildren<framework::UIParticles>();
  SoftCurrencyManager::Add(-30);
  EXPECT_TRUE(coins.IsStopped());

  int arrivals = 0;
  // Subscribed before the coins are added, so no arrival can be missed.
  coins.RequireComponent<framework::ParticleLockAt>().OnEmitDone.Subscribe(nullptr, [&] { ++arrivals; });
  SoftCurrencyManager::Add(50, &_canvas);
  Wait(0.35);
  const int flying = int(coins.Particles().size());
  EXPECT_GT(flying, 0);
  Wait(1);
  EXPECT_EQ(arrivals, flying) << "long before their lifetime is over, so at the counter";
}

TEST_F(CoinsTest, AVideoPaysOnlyWhenItWasWatchedEvenIfItsButtonHasGone) {
  SoftCurrencyManager::VideoRequest request;
  // Removes the handlers already there, so that nobody but this test answers the request.
  SoftCurrencyManager::OnVideoRequested().Clear();
  SoftCurrencyManager::OnVideoRequested().Subscribe(nullptr, [&](const auto& made) { request = made; });
  SpawnCounter().SetName("shop");
  engine::Node& button = engine::Node::Create("button");
  SoftCurrencyManager::GetByAds(250, &button);
  // The placement is the name of the counter's node and the item is the name of the button's node.
  EXPECT_EQ(request.placementName + "/" + request.itemName, "shop/button");
  button.Destroy();
  Frames(1);

  // The button is gone by now, yet the answer still works. A refusal shows a message and pays
  // nothing; the success then pays 100 + 250 = 350.
  request.answer(Result::ShowNoInternet);
  EXPECT_TRUE(framework::MessageBox::IsShowing());
  EXPECT_EQ(SoftCurrencyManager::Coins(), 100);
  request.answer(Result::ShowSuccess);
  EXPECT_EQ(SoftCurrencyManager::Coins(), 350);
}

TEST_F(CoinsTest, AVideoThatCannotBeShownIsExplainedInThePlayersLanguage) {
  SoftCurrencyManager::VideoRequest request;
  SoftCurrencyManager::OnVideoRequested().Clear();
  SoftCurrencyManager::OnVideoRequested().Subscribe(nullptr, [&](const auto& made) { request = made; });
  const struct {
    const char* language;
    Result result;
    const char* text;
  } cases[] = {
      {"en", Result::ShowNoInternet, "Please connect internet to get reward!"},
      {"en", Result::ShowNotAvailable, "Video reward not ready, please try again!"},
      {"ru", Result::ShowNoInternet, "Подключись к интернету, чтобы получить награду!"},
      {"ru", Result::ShowNotAvailable, "Видео с наградой ещё не готово, попробуй ещё раз!"},
  };
  for (const auto& [language, result, text] : cases) {
    framework::Sl::ChangeLanguage(language);
    // Each case asks anew, and the handler overwrites request, so the answer below belongs to this
    // case.
    SoftCurrencyManager::GetByAds(250, nullptr);
    request.answer(result);
    Frames(1);
    EXPECT_EQ(framework::MessageBox::Instance()->GetNode().GetComponentInChildren<engine::Label>()->Text(), text);
  }
}

}  // namespace
}  // namespace data
