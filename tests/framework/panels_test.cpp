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
  EXPECT_FALSE(panel.GetNode().IsActive());

  panel.Show(Note("start"), Note("shown"), Note("kept"));
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, -640));
  Wait(0.6);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0));
  EXPECT_EQ(Named("child").RequireComponent<UIAnim>().Status(), IsShow);
  panel.Show(Note("refused"));
  EXPECT_EQ(log->Count("panel Show IsShow"), 1);

  panel.Hide(Note("hidden"));
  Wait(0.2);
  EXPECT_FALSE(panel.GetNode().IsActive());
  panel.Hide(Note("ignored"));
  panel.Hide(Note("forced"), true);
  Wait(0.2);
  EXPECT_EQ(_notes, (Lines{"start", "shown", "kept", "hidden", "forced"}));
}

TEST_F(PanelsTest, OnlyAnAppearingPanelOfTheSameKindBlocksAShow) {
  UIAnim& first = Panel(R"({"active": false, "UIAnim": {"navigation": "Popup"}})");
  UIAnim& second = Panel(R"({"UIAnim": {"navigation": "Popup"}})");
  UIAnim& screen = Panel(R"({"UIAnim": {"navigation": "Screen"}})");
  for (UIAnim* panel : {&first, &second, &screen}) panel->Show();
  EXPECT_EQ(second.Status(), IsHide);
  Wait(0.3);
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
  Wait(0.3);
  EXPECT_EQ(statuses, (std::vector{IsShowing, IsHiding, IsShow, IsHide}));
  EXPECT_FALSE(panel.GetNode().IsActive());
}

TEST_F(PanelsTest, AMessageBoxAnswersOnceWithTheFilteredTextAndCanOpenTheNext) {
  MessageBox::Show("first", MessageBoxConfig()
                                .SetInputField(true)
                                .SetCancelButton(true)
                                .SetOkAction([&](const std::string& text) { _notes.push_back("ok " + text); })
                                .SetOnHideEndAction([&](bool ok, const std::string& text) {
                                  MessageBox::Show("second");
                                  _notes.push_back((ok ? "end " : "cancelled ") + text);
                                }));
  Wait(0.3);
  EXPECT_EQ(TextOf("okButton") + TextOf("cancelButton"), "OkieCancel");
  Feed().Type("../Мой run_2!");
  Tap("okButton");
  Tap("okButton");
  EXPECT_EQ(_notes, Lines{"ok Мой run2"});

  Wait(0.6);
  EXPECT_EQ(_notes, (Lines{"ok Мой run2", "end Мой run2"}));
  EXPECT_EQ(TextOf("text"), "second");
  EXPECT_EQ(engine::Scenes::FindNode("cancelButton"), nullptr);
}

TEST_F(PanelsTest, EscapeClosesAShownMessageBoxWithItsOwnActionAlone) {
  MessageBoxConfig config;
  MessageBox::Show("",
                   config.SetCancelAction(Note("no")).SetOnHideEndAction(Note("end")).SetOnEscapeAction(Note("esc")));
  Tap(engine::Key::Escape);
  Wait(0.3);
  ASSERT_TRUE(MessageBox::IsShowing());
  Tap(engine::Key::Escape);
  Wait(0.3);
  EXPECT_FALSE(MessageBox::IsShowing());
  EXPECT_EQ(_notes, Lines{"esc"});
}

TEST_F(PanelsTest, ALoadSurvivesAFailingRescanAndDropsOthersUntilItHasFadedOut) {
  expectedExceptions = 1;
  Loading::Hooks& hooks = Loading::GetHooks();
  hooks.rescan.Subscribe(nullptr, [] { throw std::runtime_error("unreadable"); });
  hooks.logEvent.Subscribe(nullptr, [&](const std::string& name) { _notes.push_back(name); });
  hooks.setMusicVolume.Subscribe(nullptr, [&](float volume, float) { _notes.push_back(volume < 1 ? "down" : "up"); });
  EXPECT_EQ(Loading::FadeTime(), 0);

  Loading::Load("Empty", Note("callback"));
  for (int frame = 0; frame < 58; ++frame) {
    Loading::Load("Stairs");
    Frames(1);
    if (frame < 13) {
      EXPECT_NE(engine::Scenes::ActiveName(), "Empty") << "switched in plain view";
    }
  }
  Wait(0.1);
  EXPECT_FALSE(Loading::IsVisible());
  EXPECT_EQ(engine::Scenes::ActiveName(), "Empty");
  EXPECT_EQ(Loading::FadeTime(), 0.25f);
  EXPECT_EQ(_notes, (Lines{"down", "scene_Empty", "callback", "up"}));
}

}  // namespace
}  // namespace framework
