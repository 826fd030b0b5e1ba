
/*
 * Checks what the registry builds at launch from the asset folders and the stored player values:
 * catalogues of wares, the list of goals and the chosen colours. A test writes assets or stored
 * values first and then calls Launch, because App picks both up at the start of a run;
 * LoadCatalogue can be called directly without that. Values out of range are repaired on the way
 * in. The goal tests fix the wording, the progress rules, the rewards and the order of the list,
 * since a player's progress is stored as an index into it.
 */
#include "data/goals/goal_variant.h"
#include "data/registry/app.h"
#include "data/registry/catalogue.h"
#include "home_test.h"

namespace data {
namespace {

using engine::Color;
using testing::ElementsAre;
using Registry = test::HomeTest;
using Goals = test::HomeTest;

TEST_F(Registry, ACatalogueIsSortedByPriceAndSurvivesABrokenAsset) {
  AddWares("Shop/C", 5);
  AddWares("Shop/B", 70);
  AddWares("Shop/A", 70);
  // A Prop without a price is listed at 1000, while an asset without any Prop is no ware and is
  // left out.
  AddAsset("Shop/Unpriced.json", R"({"Prop": {}})");
  AddAsset("Shop/Not for sale.json", "{}");
  AddAsset("Shop/Broken.json", "{");
  // Broken.json raises one exception, which is reported while the rest of the folder is still
  // read.
  expectedExceptions = 1;

  std::vector<std::string> items;
  for (const CatalogueItem& item : LoadCatalogue("Shop")) {
    items.push_back(fmt::format("{} {} {} {}", item.index, item.name, item.price(), item.ads()));
  }
  // Equal prices are ordered by name, so A comes before B although it was added later. The index
  // is given after sorting.
  EXPECT_THAT(items, ElementsAre("0 C 5 1", "1 A 70 1", "2 B 70 1", "3 Unpriced 1000 1"));
  EXPECT_THAT(LoadCatalogue("No such folder"), ElementsAre());
}

TEST_F(Registry, FreeLevelsAreOwnedAndTheCountersShowWhatIsAffordable) {
  // Prices below zero keep the game's own content out of the counts.
  AddWares("Levels/Gift", -5);
  AddWares("Props/Cheap", -9);
  AddWares("Props/Exact", -5);
  AddWares("Props/Dear", -4);
  Launch();
  // With -5 coins, the props at -9 and -5 can be bought and the one at -4 cannot, so the count is
  // 2. A price equal to the balance is affordable.
  App::UserData().Coins.Set(-5);

  const CatalogueItem& level = App::Levels().at(0);
  EXPECT_EQ(std::tuple(level.name, level.ads()), std::tuple("Gift", 0));
  EXPECT_TRUE(PlayerData::GetItemBuyStatus("Gift"));
  // The only level within reach is Gift, and it is owned already because it is free.
  EXPECT_EQ(App::GetAvailableLevelsCount(), 0);
  EXPECT_EQ(App::GetAvailablePropsCount(), 2);
  PlayerData::SetAndSaveItemBuyStatus("Cheap", true);
  EXPECT_EQ(App::GetAvailablePropsCount(), 1);

  EXPECT_FALSE(level.sprite());
  AddAsset("LevelIcons/Gift.svg", R"(<svg viewBox="0 0 4 3"></svg>)");
  // No launch is needed in between: the icon is looked up on each call, and the earlier failure is
  // not remembered.
  EXPECT_TRUE(level.sprite());
}

TEST_F(Registry, StarterItemsAreGrantedOnceAndTheChosenLevelIsRemembered) {
  for (const char* item : {"None", "Simple", "Level Editor"}) EXPECT_TRUE(PlayerData::GetItemBuyStatus(item)) << item;
  // Takes a granted item away again, so the next launch would show it if the starter items were
  // handed out a second time.
  PlayerData::SetAndSaveItemBuyStatus(kLevelEditorItem, false);
  App::SetCurrentLevelName("Custom");

  Launch();
  EXPECT_FALSE(PlayerData::GetItemBuyStatus(kLevelEditorItem));
  EXPECT_EQ(App::CurrentLevelName(), "Custom");
}

TEST_F(Registry, ColoursFollowTheStoredIndexUntilSetAndEveryReadIsAnnounced) {
  App::UserData().BackGroundColor.Set(2);
  App::UserData().GroundColor.Set(5);
  std::vector<Color> announced;
  App::OnBackGroundColorChanged().Subscribe(nullptr, [&](Color color) { announced.push_back(color); });

  const Color blue = Color::FromBytes(150, 175, 200);
  EXPECT_EQ(App::GroundColor(), Color::FromBytes(100, 75, 75));
  EXPECT_EQ(App::BackGroundColor(), blue);
  App::SetBackGroundColor(engine::kWhite);
  EXPECT_EQ(App::BackGroundColor(), engine::kWhite);
  // One announcement for the first read, one for the set and one for the read after it. A listener
  // that reads the colour in its callback would therefore trigger itself.
  EXPECT_THAT(announced, ElementsAre(blue, engine::kWhite, engine::kWhite));
}

TEST_F(Registry, StoredIndicesOutOfRangeAreClamped) {
  App::UserData().BackGroundColor.SetAndSave(99);
  App::UserData().GroundColor.SetAndSave(-1);
  App::UserData().GoalIndex.SetAndSave(-3);
  Launch();
  EXPECT_EQ(App::UserData().BackGroundColor.Value(), 8);
  EXPECT_EQ(App::UserData().GroundColor.Value(), 0);
  EXPECT_EQ(App::UserData().GoalIndex.Value(), 0);
  EXPECT_EQ(App::CurrentGoal(), &App::Goals().front());

  App::UserData().GoalIndex.SetAndSave(5000);
  Launch();
  // The index may stand one past the last goal, 329, which means that all are done; CurrentGoal
  // then gives null. So 5000 becomes 330, while the colour index 99 above becomes 8, the last
  // colour.
  EXPECT_EQ(App::UserData().GoalIndex.Value(), 330);
  EXPECT_EQ(App::CurrentGoal(), nullptr);
}

TEST_F(Goals, AreDescribedInTheDevicesLanguage) {
  // Searches again on every call and returns a copy, because each launch describes the goals in
  // its own language.
  const auto firstTnt = [] { return std::ranges::find(App::Goals(), GoalType::TNT, &Goal::Type)->Description; };
  for (const char* language : {"ru", "uk", "be"}) {
    Launch(language);
    EXPECT_THAT(firstTnt(), testing::StartsWith("Взорви")) << language;
  }
  Launch("de");
  EXPECT_THAT(firstTnt(), testing::StartsWith("Explode"));
}

TEST_F(Goals, Descriptions) {
  using enum GoalType;
  // The fields are index, kind, amount, whether it must happen at once, and a body part. An amount
  // of 1 takes the singular, the part is written in lower case, and Velocity says "at once" even
  // when the flag is false.
  const std::pair<Goal, const char*> cases[] = {
      {{0, Score, 5000, false}, "Score 5000 points"},
      {{0, Bones, 1, true}, "Break bones 1 time at once"},
      {{0, Bones, 3, false, "Head"}, "Break head 3 times"},
      {{0, Flips, 3, false}, "Make 3 flips"},
      {{0, Air, 5, false}, "Hold in air 5 seconds"},
      {{0, VehicleParts, 4, false}, "Break 4 vehicle's parts"},
      {{0, ScoreWithoutVehicle, 2000, false}, "Score 2000 points without vehicle"},
      {{0, Velocity, 60, false}, "Reach 60 km/h velocity at once"},
      {{0, TNT, 2, false}, "Explode 2 TNT"},
      {{0, Arrows, 5, false}, "Get hit from arrows 5 times"},
      {{0, Saws, 5, false}, "Get hit from saws 5 times"},
      {{0, ScoreAlive, 3000, false}, "Score 3000 points without head break"},
      {{0, Meters, 100, false}, "Move 100 meters"},
  };
  for (const auto& [goal, description] : cases) EXPECT_EQ(goal.Description, description);
}

TEST_F(Goals, ProgressIsRoundedToEvenAndShownWithinBounds) {
  const Goal goal(0, GoalType::Air, 10, false);
  // A half goes to the even neighbour: 8.5 becomes 8, and 9.5 becomes 10 and so completes the
  // goal. Only the shown text is kept between 0 and the amount, so -2 reads as 0, and 1e20, far
  // beyond int, reads as 10.
  const std::tuple<float, bool, const char*> cases[] = {
      {-2, false, "(0 / 10)"}, {8.5, false, "(8 / 10)"}, {9.5, true, "(10 / 10)"}, {1e20, true, "(10 / 10)"}};
  for (const auto& [progress, isComplete, text] : cases) {
    App::UserData().GoalValue.Set(progress);
    EXPECT_EQ(goal.CheckForComplete(), isComplete) << progress;
    EXPECT_EQ(goal.GetAmountDescription(), text);
  }
}

TEST_F(Goals, ASeriesEndsAfterItsCount) {
  // The series counts its own goals from 1, whatever index the caller passes: the amounts are 3 *
  // 1 and 3 * 2, and after two goals nothing follows.
  GoalVariant series(GoalType::Flips, true, "", 2, [](int number) { return 3 * number; });
  EXPECT_EQ(series.GetNextGoal(7), Goal(7, GoalType::Flips, 3, true));
  EXPECT_EQ(series.GetNextGoal(8), Goal(8, GoalType::Flips, 6, true));
  EXPECT_EQ(series.GetNextGoal(9), std::nullopt);
}

TEST_F(Goals, TheListPaysRisingRewardsAndBringsTheLateKindsInTogether) {
  const std::vector<Goal>& goals = App::Goals();
  ASSERT_EQ(goals.size(), 330u);
  int paid = 0;
  for (int index = 0; index < 330; ++index) {
    // The total for an index covers the goals before it, so it is compared before this goal's
    // reward is added: 0 at index 0, 110 at index 1, 230 at index 2.
    ASSERT_EQ(App::GetTotalGoalsMoney(index), paid);
    ASSERT_EQ(goals[index].Reward, 110 + 10 * index);
    paid += goals[index].Reward;
  }

  // Relies on the late kinds standing at the end of GoalType, from Arrows on. A new kind added
  // behind them would count as late here.
  const auto isLate = [](const Goal& goal) { return goal.Type >= GoalType::Arrows; };
  EXPECT_EQ(std::count_if(&goals[0], &goals[241], isLate), 0);
  // The end is exclusive, so this looks at the nine goals from 241 to 249, and all but one are of
  // a late kind.
  EXPECT_EQ(std::count_if(&goals[241], &goals[250], isLate), 8);
}

// Players' stored indices point into this order.
TEST_F(Goals, TheOrderNeverChanges) {
  std::vector<std::string> landmarks;
  for (const int index : {0, 1, 2, 3, 4, 5, 6, 100, 329}) landmarks.push_back(App::Goals()[index].Description);
  EXPECT_THAT(landmarks, ElementsAre("Make 3 flips", "Score 2000 points at once", "Hold in air 2 seconds at once",
                                     "Make 1 flip at once", "Reach 20 km/h velocity at once", "Score 10000 points",
                                     "Hold in air 5 seconds", "Break arm 80 times", "Move 100 meters at once"));
}

}  // namespace
}  // namespace data
