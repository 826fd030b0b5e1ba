/*
 * Plays the real game through a pilot that finds buttons by caption or name, and checks what the
 * player's record, the screen and the ride show afterwards. Enter starts a test from a ride plan,
 * with an optional callback that prepares the player's data. Taps and holds then drive the ride
 * through its phases, and the Until calls wait for a state instead of a fixed time. Restarts
 * reload the scene, so things are looked up again through Ride() and Player() after them.
 */
#include "data/records/custom_level.h"
#include "data/save/data_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/loading/loading.h"
#include "gameplay/camera/camera_follow.h"
#include "gameplay/end_screen/coin_offer.h"
#include "gameplay/score/score_panel.h"
#include "gameplay/selection/ride_selection.h"
#include "support/ride_test.h"

namespace gameplay {
namespace {

using data::App;
using data::StatisticsName;
using engine::Time;
using testing::Contains;
using testing::Not;

const pilot::RidePlan kCartRide{.level = "Simple Stairs", .vehicle = "Shop Cart"};

class GameTest : public test::RideTest {
 protected:
  void RideToTheEnd() {
    game->Hold(0.45, "START");
    UntilPhase(RidePhase::Settled);
  }
  // Both waits are needed. Right after a tap the overlay is not up yet, so waiting only for its
  // absence could succeed before the reload has begun.
  void UntilRestarted() {
    game->Until("the overlay", [] { return framework::Loading::IsVisible(); });
    game->Until("the new scene", [] { return !framework::Loading::IsVisible(); });
  }
  static float Distance() { return Ride().Target()->Position().x; }
};

TEST_F(GameTest, ARideIsPlayedFromTheButtonToItsCoins) {
  // An index one past the last goal leaves no goal to be met, so no goal reward can mix with the
  // coins checked at the end.
  Enter(kCartRide, [] { Player().GoalIndex.SetAndSave(int(App::Goals().size())); });
  game->Hold(0.45, "START");
  game->UntilText("!!! NEW RECORD !!!");
  const int score = Ride().ScorePanel().Score();
  // How much a crash scores is the physics' to say; the same seed giving the same ride is checked below.
  EXPECT_GT(score, 0);
  EXPECT_EQ(Player().GetLevelRecord("Simple Stairs"), score);
  EXPECT_EQ(Player().GetStatistics(StatisticsName::StartsCount), 1);
  int bones = 0;
  for (const StatisticsName kind : {StatisticsName::BrokenHead, StatisticsName::BrokenSpine, StatisticsName::BrokenArms,
                                    StatisticsName::BrokenLegs}) {
    bones += Player().GetStatistics(kind);
  }
  EXPECT_GT(bones, 0);
  // The total must equal the sum of the four kinds, so a break may be neither missed nor counted
  // twice.
  EXPECT_EQ(Player().GetStatistics(StatisticsName::BrokenBones), bones);

  game->Tap("No thanks");
  // Declining the offer still pays the plain reward, on top of the 100 coins at the start.
  EXPECT_EQ(Player().Coins.Value(), 100 + CoinOffer::RewardFor(score));
  game->Tap("AGAIN");
  UntilRestarted();
  game->UntilText("BEST: " + std::to_string(score));
  EXPECT_TRUE(Ride().HasVehicle());
}

TEST_F(GameTest, LeavingTheOfferUnansweredForfeitsTheRidesCoinsButNotTheGoalsReward) {
  const auto closeTheGame = [](pilot::Pilot& game) { game.Restart(); };
  const auto watchTheReplay = [](pilot::Pilot& game) {
    game.Tap("replayButton");
    game.UntilScene("3_Replay");
  };
  using Leave = std::function<void(pilot::Pilot&)>;
  // Each way out gets a fresh Enter, and both expect the same balance: the starting 100 and the
  // goal's reward, with nothing for the ride itself.
  for (const auto& [way, leave] :
       {std::pair<const char*, Leave>{"closing the game", closeTheGame}, {"watching the replay", watchTheReplay}}) {
    SCOPED_TRACE(way);
    Enter(kCartRide);
    Ride().CompleteGoal();
    RideToTheEnd();
    game->UntilText("COIN EARNED");
    leave(*game);
    EXPECT_EQ(Player().Coins.Value(), 100 + App::Goals().at(0).Reward);
  }
}

TEST_F(GameTest, ALongerChargeGoesFurther) {
  const auto distanceAfter = [this](double charge) {
    Enter(kCartRide);
    game->Hold(charge, "START");
    // The wait is the same for both charges, so the distances differ through the launch alone.
    game->Wait(1);
    return Distance();
  };
  EXPECT_GT(distanceAfter(0.48), 2 * distanceAfter(0.25));
}

TEST_F(GameTest, LeavingTheButtonDropsTheCharge) {
  Enter(kCartRide);
  game->Press(game->Reach("START"));
  game->Wait(0.3);
  // The pointer leaves the button while still pressed, so the release happens elsewhere and must
  // not launch.
  game->MoveTo({10, 300});
  game->Release();
  EXPECT_EQ(Ride().Phase(), RidePhase::Ready);
  EXPECT_EQ(Ride().Hud().powerBar->Value(), 0);

  // Read after the cancelled press above, so the comparison covers just the pass without a press.
  const auto plays = data::DataManager::UserData()->TotalPlay();
  game->MoveTo(game->Reach("START"));
  game->MoveTo({10, 300});
  EXPECT_EQ(data::DataManager::UserData()->TotalPlay(), plays) << "a mouse that only passes over is no attempt";
}

TEST_F(GameTest, TheGaugeGoesFromRedToYellowAndSwellsWithinItsTrough) {
  Enter(kCartRide);
  PowerBar& bar = *Ride().Hud().powerBar;
  const auto& image = bar.RequireComponent<engine::Image>();
  // Both values lie outside 0 to 1 and must give the looks of the two ends: red at normal size and
  // yellow at 1.04.
  for (const auto& [value, color, scale] : {std::tuple{-0.2f, engine::Color{0.75f, 0.25f, 0.25f}, 1.f},
                                            {1.5f, engine::Color{0.75f, 0.75f, 0.25f}, 1.04f}}) {
    bar.SetValue(value);
    EXPECT_EQ(image.GetColor(), color) << value;
    EXPECT_EQ(bar.GetNode().LocalScale(), glm::vec2(scale)) << value;
  }
}

TEST_F(GameTest, OverAStillFigureTheCameraZoomsOutByATenthPerUnitOfDepth) {
  Enter(kCartRide);
  game->UntilViewRests();
  CameraFollow& camera = Ride().Stage().Camera();
  const float depth = camera.Target()->Position().z - camera.GetNode().Position().z;
  // At a depth of 10 the size would be 6.6 * 2 = 13.2. The check waits for the view to rest
  // because the camera is still moving before that.
  EXPECT_NEAR(camera.OrthoSize(), 6.6f * (1 + 0.1f * depth), 0.02f);
}

TEST_F(GameTest, PosesWrapBothWaysAndAResetKeepsThem) {
  Enter(kCartRide);
  // Going back from the first pose lands on the last one, and going forward from there returns to
  // 0. The choice sits in RideSelection, outside the scene, which is why the reset in between
  // keeps it.
  game->Tap("prevPoseButton");
  const int last = int(Ride().Stage().Poses().size()) - 1;
  EXPECT_EQ(RideSelection::Current().poseIndex, last);
  game->Tap("START");
  game->Tap("RESET");
  UntilRestarted();
  EXPECT_EQ(RideSelection::Current().poseIndex, last);
  game->Tap("nextPoseButton");
  EXPECT_EQ(RideSelection::Current().poseIndex, 0);
}

TEST_F(GameTest, PauseFreezesTheRideAndEscapeResumesIt) {
  Enter(kCartRide);
  game->Hold(0.2, "START");
  game->Tap("pauseButton");
  game->Reach("Resume");
  // The distance is taken once the pause panel is up. A whole second must then change nothing, not
  // even slightly.
  const float distance = Distance();
  game->Wait(1);
  EXPECT_EQ(Distance(), distance);
  game->Key(engine::Key::Escape);
  game->Wait(0.3);
  EXPECT_GT(Distance(), distance);

  game->Tap("EJECT");
  EXPECT_FALSE(Ride().Stage().Doll()->IsHoldVehicle());
  EXPECT_THAT(pilot::VisibleTexts(), Not(Contains("EJECT")));
}

TEST_F(GameTest, MovingAgainCancelsTheCountDown) {
  Enter({.level = "Simple Stairs"});
  Doll& doll = *Ride().Stage().Doll();
  game->Tap("START");
  game->Until("the count of 2", [] { return std::ranges::count(pilot::VisibleTexts(), "2") > 0; });
  // The push comes in the middle of the count. The ride must go on scoring, yet still settle
  // later, so cancelling puts off the end without preventing it.
  doll.TransformToFollow().RequireComponent<engine::Body>().SetVelocity({0, 90});
  game->Wait(1.6);
  EXPECT_FALSE(Ride().ScorePanel().IsDisabled);
  UntilPhase(RidePhase::Settled);
}

TEST_F(GameTest, GoalProgressCountsOnlyOnceItsRideIsSettled) {
  Enter(kCartRide);
  game->Tap("START");
  Ride().CompleteGoal();
  // The reset comes before the ride settles, so neither the goal's value nor its index may have
  // been saved.
  game->Tap("RESET");
  UntilRestarted();
  EXPECT_EQ(Player().GoalValue.Value(), 0);
  EXPECT_EQ(Player().GoalIndex.Value(), 0);
}

TEST_F(GameTest, AGoalIsPaidOnceWhetherOrNotItsBannerIsSeen) {
  // With no patience the scene is left as soon as the ride settles; with 8 seconds the banner has
  // had time to play. The coins and the index must come out the same, so payment cannot hang on
  // the banner.
  for (const double patience : {0.0, 8.0}) {
    Enter(kCartRide);
    Ride().CompleteGoal();
    RideToTheEnd();
    game->Wait(patience);
    EXPECT_THAT(pilot::VisibleTexts(), Not(Contains("All goals completed")));
    framework::Loading::Load("2_Game");
    UntilRestarted();
    EXPECT_EQ(Player().Coins.Value(), 100 + App::Goals().at(0).Reward);
    EXPECT_EQ(Player().GoalIndex.Value(), 1);
  }
}

TEST_F(GameTest, AMetGoalsBannerBearsATickInTheRewardsColourAndTheNextGoalAFlag) {
  Enter(kCartRide);
  Ride().CompleteGoal();
  RideToTheEnd();
  const data::Goal& met = App::Goals().at(0);
  game->UntilText(met.Description);
  // The same banner node shows the met goal first and the next one afterwards, so this reference
  // serves both halves of the test.
  engine::Node& banner = *engine::Scenes::FindNode("resultGoal")->FindBelow("banner");
  const auto colorOf = [&banner](std::string_view name) {
    return banner.FindBelow(name)->RequireComponent<engine::Label>().GetColor();
  };
  EXPECT_TRUE(banner.FindBelow("tick")->IsActiveSelf());
  EXPECT_FALSE(banner.FindBelow("flag")->IsActiveSelf());
  EXPECT_EQ(colorOf("mission"), colorOf("reward"));

  game->UntilText(App::Goals().at(1).Description);
  EXPECT_FALSE(banner.FindBelow("tick")->IsActiveSelf());
  EXPECT_TRUE(banner.FindBelow("flag")->IsActiveSelf());
  EXPECT_NE(colorOf("mission"), colorOf("reward"));
}

TEST_F(GameTest, TheLastGoalSaysThatAllAreCompleted) {
  // Starts at the last index, so meeting this goal leaves none to show next.
  Enter(kCartRide, [] { Player().GoalIndex.SetAndSave(int(App::Goals().size()) - 1); });
  Ride().CompleteGoal();
  RideToTheEnd();
  game->UntilText("All goals completed");
}

TEST_F(GameTest, PropsAreKeptForARestartButNotForAnotherLevel) {
  Enter({.level = "Simple Stairs", .props = {"Saw"}});
  EXPECT_TRUE(Ride().GetNode().FindPath("prop0"));
  // The chosen props are kept together with the name of their level. A name that differs from the
  // level being loaded makes the reload drop them.
  RideSelection::Current().propsLevel = "Another";
  framework::Loading::Load("2_Game");
  UntilRestarted();
  EXPECT_FALSE(Ride().GetNode().FindPath("prop0"));
}

TEST_F(GameTest, AVehicleIsBoughtOnlyThroughItsPriceAndThenRidden) {
  Enter({.level = "Simple Stairs"});
  game->Tap("VEHICLES");
  game->Tap("Shop Cart");
  // Tapping the card of a vehicle not yet owned must not select it; the tap on its price does
  // both, buying and mounting.
  EXPECT_FALSE(Ride().HasVehicle());
  game->Tap("100");
  game->UntilPanelsRest();
  EXPECT_TRUE(Ride().HasVehicle() && Player().GetItemBuyStatus("Shop Cart"));
  EXPECT_EQ(Player().Coins.Value(), 0);

  game->Tap("PROPS");
  game->Tap("place1");
  game->UntilPanelsRest();
  game->Tap("Brick Wall");
  // The cart took all 100 coins, so the wall cannot be paid for and must not appear.
  game->UntilText("Need more coins?");
  EXPECT_FALSE(Ride().GetNode().FindPath("prop1"));
}

TEST_F(GameTest, OnlyALevelWithPlaceholdersOffersProps) {
  Enter(kCartRide);
  game->Reach("PROPS");
  Enter(kCartRide, [] {
    App::CustomLevel() = std::make_shared<data::CustomLevel>("Yard");
    App::CustomLevel()->StickmanZonePosition = {-7, 9, 0.1f};
  });
  // Waits until the buttons are there, since a missing caption proves nothing while the screen is
  // still being built.
  game->Reach("CHARACTER");
  EXPECT_THAT(pilot::VisibleTexts(), Not(Contains("PROPS")));
}

TEST_F(GameTest, DoneSitsInTheMiddleOfTheLaunchButton) {
  Enter(kCartRide);
  game->Tap("PROPS");
  game->Reach("DONE");
  engine::Node& button = Ride().Hud().playButton->GetNode();
  engine::RectTransform& face = engine::RectTransform::Of(button);
  const engine::Rect area = face.ScreenArea();
  // The lip is converted from the button's own units to screen units. A lip of 10 on a face 100
  // high that is drawn 50 high becomes 5, and the middle of the rest is (0 + 5 + 50) / 2 = 27.5.
  const float lip = button.RequireComponent<engine::Image>().Lip() * area.Size().y / face.Size().y;
  const engine::Rect caption = engine::RectTransform::Of(*button.Find("caption")).ScreenArea();
  EXPECT_NEAR(caption.Center().y, (area.min.y + lip + area.max.y) / 2, 1);
}

TEST_F(GameTest, AnOwnedPropGoesWhereItsPlaceholderIs) {
  Enter(kCartRide, [] { Player().SetAndSaveItemBuyStatus("Brick Wall", true); });
  game->Tap("PROPS");
  game->Tap("place1");
  game->Tap("Brick Wall");
  game->Tap("DONE");
  // The numbers match: what is put on place1 becomes prop1 and takes over its position.
  EXPECT_EQ(Ride().GetNode().FindPath("prop1")->Position(), Ride().GetNode().Find("place1")->Position());
  EXPECT_EQ(Ride().Phase(), RidePhase::Ready);
}

TEST_F(GameTest, ManualModeIsBoughtDrivenAndLeftWithTheVehicle) {
  // The balance is exactly the price, so it must read 0 after the purchase.
  Enter({.level = "Straight Line", .vehicle = "Bike"}, [] { Player().Coins.SetAndSave(App::MANUAL_MODE_PRICE); });
  game->Tap("changeModeButton");
  game->Tap("Okie");
  // The first tap led to the purchase, and this one switches the mode on.
  game->Tap("changeModeButton");
  EXPECT_EQ(Player().Coins.Value(), 0);
  const glm::vec2 brake = game->Reach("BRAKE");
  game->Hold(0.3, "GAS");
  EXPECT_GT(Distance(), 3);
  // Letting go of the gas returns the input to 0; holding the brake makes it -1.
  EXPECT_EQ(Ride().Stage().Vehicle()->DismountPower, 0);
  game->Press(brake);
  EXPECT_EQ(Ride().Stage().Vehicle()->DismountPower, -1);
  game->Release();
  game->Tap("EJECT");
  game->Tap("RESET");
  UntilRestarted();
  game->Tap("VEHICLES");
  // Manual mode belongs to having a vehicle, so choosing none must clear it.
  game->Tap("None");
  game->Reach("START");
  EXPECT_FALSE(RideSelection::Current().isManualMode);
}

TEST_F(GameTest, TheSameSeedGivesTheSameRideAndAnotherSeedAnother) {
  const pilot::RidePlan plan{.level = "Simple Stairs"};
  const auto ride = [&plan](uint64_t seed) { return pilot::Ride({.seed = seed, .echoLog = false}, plan).Dump(); };
  EXPECT_EQ(ride(1), ride(1));
  // A dump that never changed would pass the line above, so another seed has to differ.
  EXPECT_NE(ride(1), ride(2));
}

TEST(CoinOffer, PaysATwentiethOfTheScoreWithinBounds) {
  // 510, 530 and 550 give 25.5, 26.5 and 27.5, which round to the even neighbours 26, 26 and 28. A
  // score of 0 is raised to 25, and 30000 would give 1500 but is held at 1000. The multiplier
  // comes from the reward and shrinks as it grows.
  const int cases[][3] = {{0, 25, 10}, {510, 26, 10}, {530, 26, 10}, {550, 28, 10}, {2500, 125, 4}, {30000, 1000, 2}};
  for (const auto& [score, reward, multiplier] : cases) {
    EXPECT_EQ(CoinOffer::RewardFor(score), reward) << score;
    EXPECT_EQ(CoinOffer::MultiplierFor(reward), multiplier) << score;
  }
}

}  // namespace
}  // namespace gameplay
