/*
 * Launches rides on several screen shapes and compares, in screen coordinates, where the figure,
 * the panels and the places for props end up. Enter brings a ride to its ready phase, Rider
 * projects the figure through the main camera, and the tests hold that rectangle against the areas
 * of named widgets. Panels slide and the camera moves, so a test lets them come to rest before it
 * measures a settled layout. The replay test instead samples again and again while the figure
 * moves.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "framework/loading/loading.h"
#include "framework/panels/message_box.h"
#include "framework/panels/ui_anim.h"
#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/level/prop_placeholder.h"
#include "support/ride_test.h"

namespace gameplay {
namespace {

using engine::Rect;

/// On every shape of screen, in both languages: the rider, the start and whatever the player has to reach stay in
/// sight, clear of the panels and buttons that lie over the ride.
class InSight : public test::RideTest, public testing::WithParamInterface<test::Device> {
 protected:
  // Size and language come from the test parameter, so each test body runs once per device. It
  // returns only when the ride is ready, which the taps and measurements after it rely on.
  void Enter(const pilot::RidePlan& plan) {
    Launch(pilot::AtTheStart({.size = GetParam().size, .language = GetParam().language}, plan));
    UntilPhase(RidePhase::Ready);
  }

  // The rectangle has no size: it is a point that Rect operations can take, so Rider can grow an
  // area from it with Including.
  static Rect OnScreen(glm::vec2 point) {
    return Rect::FromCenter(engine::Camera::Main()->WorldToScreen(point), glm::vec2(0));
  }
  /// Where the figure is on the screen: the parts still near its middle. A torn limb may lie anywhere.
  static Rect Rider() {
    constexpr float kReach = 3;  // World units; the figure is 4.6 tall.
    const Doll& doll = *engine::Scenes::FindComponent<Doll>();
    const glm::vec2 middle = doll.TransformToFollow().Position2();
    Rect area = OnScreen(middle);
    for (const DollPart* part : doll.Parts()) {
      const glm::vec2 place = part->GetNode().Position2();
      // Distance is measured in world units, before projection, so the choice of parts doesn't
      // depend on zoom or screen size. What is joined are the parts' positions, not their
      // outlines, so a drawn edge may reach a little beyond the area.
      if (glm::distance(place, middle) < kReach) area = area.Including(OnScreen(place));
    }
    return area;
  }
  static void ExpectInSightBeside(const Rect& panel, std::string_view what) {
    const Rect rider = Rider();
    const Rect screen = engine::Screen::Area();
    // Two opposite corners are enough, because a rectangle whose min and max lie inside another
    // lies inside it entirely.
    EXPECT_TRUE(screen.Contains(rider.min) && screen.Contains(rider.max)) << what;
    EXPECT_FALSE(rider.Overlaps(panel)) << what;
  }
};

TEST_P(InSight, NoBadgeReachesTheButtonBesideIt) {
  Enter({.level = "Straight Line", .vehicle = "Bike"});
  game->UntilPanelsRest();
  for (const auto& [badge, neighbour] : {std::pair{"manualModeLock", "playButton"}, {"vehicleBadge", "propsButton"}}) {
    // An inactive badge would make the overlap check below meaningless, so its presence is
    // demanded first.
    ASSERT_TRUE(Widget(badge).IsActive()) << badge;
    EXPECT_FALSE(AreaOf(badge).Overlaps(AreaOf(neighbour))) << badge;
  }
}

TEST_P(InSight, TheCrashIsSeenBesideThePauseDialogAndTheResults) {
  Enter({.level = "Simple Stairs"});
  game->Hold(0.45, "playButton");
  // The pause has to come while the count-down is up, because its area is compared with the
  // dialog's card further down.
  game->Until("the count-down", [] { return Widget("countDownText").IsActive(); });
  game->Tap("pauseButton");
  game->UntilPanelsRest();
  game->UntilViewRests();
  ASSERT_TRUE(framework::MessageBox::IsShowing());
  const Rect card = engine::RectTransform::Of(*framework::MessageBox::Instance()->GetNode().Find("card")).ScreenArea();
  ExpectInSightBeside(card, "paused");
  const Rect countDown = AreaOf("countDownText");
  // Only the vertical extents count: the card must be wholly above or below the text. Touching
  // edges pass, so a card from 200 to 500 goes with a text from 500 to 560.
  EXPECT_TRUE(card.min.y >= countDown.max.y || card.max.y <= countDown.min.y) << "the count-down is seen too";
  game->Tap("okButton");

  const auto& results = Widget("EndScreen").RequireComponent<framework::UIAnim>();
  game->Until("the results", [&] { return results.Status() == framework::UIAnimStatus::IsShow; });
  game->UntilViewRests();
  ExpectInSightBeside(AreaOf("results"), "with the results");
}

TEST_P(InSight, AReplaysRiderIsNeverUnderItsControls) {
  Enter({.level = "Simple Stairs", .vehicle = "Shop Cart"});
  pilot::Ride(*game, {.level = "Simple Stairs", .vehicle = "Shop Cart"});
  framework::Loading::Load("3_Replay");
  game->UntilScene("3_Replay");
  game->UntilPanelsRest();
  game->Tap("playButton");
  // 48 waits of 0.25 make 12 seconds of replay. The tap at step 24 comes after 6 of them, so the
  // controls are checked on both sides of the toggle. Areas are read anew at each step, since both
  // figure and panels may have moved.
  for (int step = 0; step < 48; ++step) {
    if (step == 24) game->Tap("showHideButton");
    game->Wait(0.25);
    const Rect rider = Rider();
    for (const char* control : {"controls", "showHideButton", "scorePanel"}) {
      EXPECT_FALSE(rider.Overlaps(AreaOf(control))) << control << " at step " << step;
    }
  }
}

TEST_P(InSight, PlacingPropsShowsTheStartAndEveryPlaceBetweenTheTitleAndDone) {
  for (const char* level : {"Simple Stairs", "Slide Down", "Pinball", "Saws"}) {
    SCOPED_TRACE(level);
    Enter({.level = level});
    // Kept in world units and projected only after the view has come to rest, so that the camera
    // of the prop view decides where the start is seen.
    const glm::vec2 start = engine::Scenes::FindComponent<Doll>()->TransformToFollow().Position2();
    game->Tap("propsButton");
    game->UntilPanelsRest();
    game->UntilViewRests();
    // Screen y grows upwards: the title's lower edge is the ceiling of the free band and the
    // button's upper edge its floor.
    const float top = AreaOf("propsTitle").min.y;
    const float bottom = AreaOf("playButton").max.y;
    const auto expectInTheBand = [&](glm::vec2 point, std::string_view what) {
      const glm::vec2 seen = OnScreen(point).min;
      EXPECT_LT(seen.y, top) << what;
      EXPECT_GT(seen.y, bottom) << what;
      EXPECT_GT(seen.x, 0) << what;
      EXPECT_LT(seen.x, float(GetParam().size.x)) << what;
    };
    expectInTheBand(start, "the start");
    for (const PropPlaceholder* place : engine::Scenes::FindComponents<PropPlaceholder>()) {
      expectInTheBand(place->GetNode().Position2(), place->GetNode().Name());
    }
  }
}

// The shapes run from 4:3 (1024 by 768) to 21:9 (1680 by 720), two for each language. The suffix
// of a test's name is the printed Device, so devices must print differently.
INSTANTIATE_TEST_SUITE_P(, InSight,
                         testing::Values(test::Device{"en", {1024, 768}}, test::Device{"ru", {1280, 720}},
                                         test::Device{"en", {1560, 720}}, test::Device{"ru", {1680, 720}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace gameplay
