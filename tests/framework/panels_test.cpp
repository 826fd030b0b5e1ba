/*
 * Runs animated panels, the message box and the scene loader for as many frames as their own
 * durations ask for. Callbacks append short notes to one shared list, so a single comparison shows
 * which of them ran, in what order and how often. Panels are spawned under a common canvas. Time
 * scale is zero throughout, so the animations must advance on unscaled time.
 */
#include <cmath>

#include "engine/core/time.h"
#include "framework/framework_test.h"
#include "framework/loading/loading.h"
#include "framework/panels/message_box.h"
#include "framework/panels/ui_anim.h"

namespace framework {
namespace {

using Lines = std::vector<std::string>;
using enum UIAnimStatus;

/// With the game frozen, which none of this may notice.
class PanelsTest : public test::FrameworkTest {
 protected:
  PanelsTest() { engine::Time::SetScale(0); }

  UIAnim& Panel(std::string_view json) { return test::Spawn(json, &_canvas).RequireComponent<UIAnim>(); }
  // Looks the instance up at each call, so it needs a message box to have been opened before.
  static UIAnim& Box() { return MessageBox::Instance()->RequireComponent<UIAnim>(); }
  /// Runs the frames that take just over `seconds`: an animation of that length is over by then.
  void Through(float seconds) { Frames(int(std::ceil(seconds / test::kFrame)) + 1); }
  auto Note(const char* line) {
    return [this, line] { _notes.push_back(line); };
  }

  engine::Node& _canvas = engine::Template::Load("UI/Canvas").Instantiate();
  Lines _notes;
};

TEST_F(PanelsTest, APanelSlidesInFromBelowAndTakesItsChildrenAlong) {
  UIAnim& panel = Panel(R"({"name": "panel", "RectTransform": {"size": 200}, "UIAnim": {},
                            "children": [{"name": "child", "UIAnim": {}}]})");
  auto& rect = panel.RequireComponent<engine::RectTransform>();
  Frames(1);
  // A panel that was spawned active is hidden by its first frame and waits for Show.
  EXPECT_FALSE(panel.GetNode().IsActive());

  panel.Show(Note("start"), Note("shown"), Note("kept"));
  // Show moves the panel to its starting point at once, before a frame has run.
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, -640));
  Through(panel.TimeAnimationIn());
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0));
  // Named finds active nodes, so the child can be fetched only now that its parent is shown.
  UIAnim& child = Named("child").RequireComponent<UIAnim>();
  Through(child.TimeAnimationIn());  // Which starts when its parent's ends.
  EXPECT_EQ(child.Status(), IsShow);
  // A panel that is already shown refuses the call: it logs its name and status, and the callback
  // stays unused.
  panel.Show(Note("refused"));
  EXPECT_EQ(log->Count("panel Show IsShow"), 1);

  panel.Hide(Note("hidden"));
  Through(panel.TimeAnimationOut());
  EXPECT_FALSE(panel.GetNode().IsActive());
  panel.Hide(Note("ignored"));
  // The panel is already hidden, so a plain Hide does nothing. The true forces another run, and
  // its callback is the last note.
  panel.Hide(Note("forced"), true);
  Through(panel.TimeAnimationOut());
  EXPECT_EQ(_notes, (Lines{"start", "shown", "kept", "hidden", "forced"}));
}

TEST_F(PanelsTest, OnlyAnAppearingPanelOfTheSameKindBlocksAShow) {
  UIAnim& first = Panel(R"({"active": false, "UIAnim": {"navigation": "Popup"}})");
  UIAnim& second = Panel(R"({"UIAnim": {"navigation": "Popup"}})");
  UIAnim& screen = Panel(R"({"UIAnim": {"navigation": "Screen"}})");
  // The second popup comes while the first is still appearing and is refused. The screen is of
  // another kind and passes. Once the first is fully shown, the second may open on top of it.
  for (UIAnim* panel : {&first, &second, &screen}) panel->Show();
  EXPECT_EQ(second.Status(), IsHide);
  Through(first.TimeAnimationIn());
  EXPECT_TRUE(first.GetNode().IsActive() && screen.GetNode().IsActive()) << "shown before their first frame";
  second.Show();
  EXPECT_EQ(second.Status(), IsShowing);
}

TEST_F(PanelsTest, HidingFinishesAShowThatIsStillRunning) {
  UIAnim& panel = Panel(R"({"include": "UI/Popup"})");
  std::vector<UIAnimStatus> statuses;
  panel.OnAnimStatusChanged.Subscribe(nullptr, [&](UIAnimStatus status) { statuses.push_back(status); });
  panel.Show();
  Frames(2);
  panel.Hide();
  Through(panel.TimeAnimationOut());
  // Hide announces IsHiding first and then completes the interrupted show, which is why IsShow is
  // heard after it. IsHide follows when the hiding animation ends.
  EXPECT_EQ(statuses, (std::vector{IsShowing, IsHiding, IsShow, IsHide}));
  EXPECT_FALSE(panel.GetNode().IsActive());
}

TEST_F(PanelsTest, AMessageBoxAnswersOnceWithTheFilteredTextAndCanOpenTheNext) {
  MessageBox::Show("first", MessageBoxConfig()
                                .SetInputField(true)
                                .SetCancelButton(true)
                                .SetOkAction([&](const std::string& text) { _notes.push_back("ok " + text); })
                                .SetOnHideEndAction([&](bool ok, const std::string& text) {
                                  // Opens the next box before using the text, so the text must
                                  // outlive the change of the box's contents.
                                  MessageBox::Show("second");
                                  _notes.push_back((ok ? "end " : "cancelled ") + text);
                                }));
  Through(Box().TimeAnimationIn());
  EXPECT_EQ(TextOf("okButton") + TextOf("cancelButton"), "OkieCancel");
  // Letters, including Cyrillic ones, digits and the space pass the filter; the dots, slash,
  // underscore and exclamation mark are dropped.
  Feed().Type("../Мой run_2!");
  Tap("okButton");
  // The first tap has already started the hiding, so a second one must not run the action again.
  Tap("okButton");
  EXPECT_EQ(_notes, Lines{"ok Мой run2"});

  Through(Box().TimeAnimationOut() + Box().TimeAnimationIn());
  EXPECT_EQ(_notes, (Lines{"ok Мой run2", "end Мой run2"}));
  EXPECT_EQ(TextOf("text"), "second");
  // The second box did not ask for a cancel button, and the setting of the first must not carry
  // over.
  EXPECT_EQ(engine::Scenes::FindNode("cancelButton"), nullptr);
}

TEST_F(PanelsTest, EscapeClosesAShownMessageBoxWithItsOwnActionAlone) {
  MessageBoxConfig config;
  MessageBox::Show("",
                   config.SetCancelAction(Note("no")).SetOnHideEndAction(Note("end")).SetOnEscapeAction(Note("esc")));
  // Pressed while the box is still appearing, so it has no effect. The same key closes the box
  // once it is shown, and then neither the cancel nor the end action runs.
  Tap(engine::Key::Escape);
  Through(Box().TimeAnimationIn());
  ASSERT_TRUE(MessageBox::IsShowing());
  Tap(engine::Key::Escape);
  Through(Box().TimeAnimationOut());
  EXPECT_FALSE(MessageBox::IsShowing());
  EXPECT_EQ(_notes, Lines{"esc"});
}

TEST_F(PanelsTest, ALoadSurvivesAFailingRescanAndDropsOthersUntilItHasFadedOut) {
  // The rescan handler below throws; the test run has to expect that one exception, and the load
  // must carry on after it.
  expectedExceptions = 1;
  Loading::Hooks& hooks = Loading::GetHooks();
  hooks.rescan.Subscribe(nullptr, [] { throw std::runtime_error("unreadable"); });
  hooks.logEvent.Subscribe(nullptr, [&](const std::string& name) { _notes.push_back(name); });
  hooks.setMusicVolume.Subscribe(nullptr, [&](float volume, float) { _notes.push_back(volume < 1 ? "down" : "up"); });
  EXPECT_EQ(Loading::FadeTime(), 0);

  Loading::Load("Empty", Note("callback"));
  for (int frame = 0; Loading::IsVisible(); ++frame) {
    // Bounds the loop, so a cover that stays up fails the test instead of hanging it.
    ASSERT_LT(frame, 600) << "the cover never went";
    // Asked for again in each frame while the cover is visible. If one of these got through, a
    // second scene event would appear in the notes.
    Loading::Load("Stairs");
    Frames(1);
    // Until the fade time has passed, the cover is not yet opaque and the scene behind it must
    // stay the old one.
    if ((frame + 1) * test::kFrame < Loading::FadeTime()) {
      EXPECT_NE(engine::Scenes::ActiveName(), "Empty") << "switched in plain view";
    }
  }
  EXPECT_EQ(engine::Scenes::ActiveName(), "Empty");
  EXPECT_EQ(Loading::FadeTime(), 0.25f);
  EXPECT_EQ(_notes, (Lines{"down", "scene_Empty", "callback", "up"}));
}

}  // namespace
}  // namespace framework
