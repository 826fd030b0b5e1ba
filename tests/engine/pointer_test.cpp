/*
 * Checks how presses, drags, wheel turns and typed text travel from the shared InputState through
 * running frames to widgets and world colliders. A test builds its scene from JSON, queues input
 * through _input and lets frames carry it out. Nodes with an Ear write what reaches them into the
 * Heard slot, and Play hands that text over and empties it, so an expected string covers only what
 * came since the last Play. Points are pixels of a 1920 by 1080 screen, counted from the bottom
 * left.
 */
#include "engine/input/input_state.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/scene_test.h"

namespace engine {
namespace {

struct Heard {
  std::string events;
};

// Writes the node's name and the event, as in "a.down ", in order of arrival, so tests compare the
// order as well as the events. The space at the end is part of the expected strings.
class Ear : public Component, public PointerHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
  void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
  void OnPointerDown(const PointerEvent&) override { Hear("down"); }
  void OnPointerUp(const PointerEvent&) override { Hear("up"); }
  void OnPointerClick(const PointerEvent&) override { Hear("click"); }

 private:
  void Hear(std::string_view event) { Slot<Heard>().events += fmt::format("{}.{} ", GetNode().Name(), event); }
};

constexpr PointerId kFinger = 3;

class PointerTest : public test::SceneTest {
 protected:
  PointerTest() {
    Register<Ear>();
    StartSlot<Heard>();
    Screen::SetSize({1920, 1080});
  }

  // The text of children goes in as it stands, so it may hold several nodes parted by commas; the
  // doubled braces are fmt's way to write single ones.
  void Show(std::string_view children) {
    test::Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
    Frames(1);
  }
  // 24 rows of 100 make a content 2400 high in a window of 400, which leaves 2000 to scroll.
  // Before any scrolling row0 to row3 show, and row3 lies at heights 0 to 100.
  void ShowList() {
    Show(R"({"name": "list", "RectTransform": {"anchor": "bottom-left", "size": 400}, "ScrollView": {"content": "all"},
             "children": [{"name": "all", "RectTransform": {"anchor": "top-stretch"}, "ColumnLayout": {},
               "ContentFitter": {"height": true}, "children": [
                 {"name": "row", "repeat": {"count": 24}, "RectTransform": {"size": [0, 100]}, "Image": {}, "Ear": {}}]}]})");
  }
  /// Runs frames until the input is used up, and gives what was heard since the last time.
  std::string Play() {
    Frames(3);
    return std::exchange(Slot<Heard>().events, {});
  }
  // Queues both halves of the tap before a frame runs; the frames in Play then deliver them in
  // order.
  std::string Tap(glm::vec2 point) {
    _input.Press(kFinger, point);
    _input.Release(kFinger, point);
    return Play();
  }
  /// Leaves the finger down.
  void Swipe(glm::vec2 from, glm::vec2 step, int frames) {
    _input.Press(kFinger, from);
    // Makes frames + 1 moves, the first of them to the starting point: from 50, 20 with a step of
    // 0, 20 and 10 frames it ends at 50, 220.
    for (int frame = 0; frame <= frames; ++frame) {
      _input.Move(kFinger, from + step * float(frame));
      Frames(1);
    }
  }
  template <class T>
  static T& The() {
    // The scene must hold a T, as the pointer found is dereferenced at once.
    return *Scenes::FindComponent<T>();
  }

  // Bound before the constructor's body runs, so this slot has to exist once SceneTest is built.
  InputState& _input = Slot<InputState>();
};

TEST_F(PointerTest, TheTopWidgetTakesATouchAndItBubblesToTheNearestHandler) {
  // Turned by 90 degrees, the 400 by 100 image spans 910 to 1010 across and 340 to 740 up. So 960,
  // 700 hits it only because of the turn, and 1100, 540 misses it for the same reason and reaches
  // "under". The image has no Ear, hence its parent "top" hears the touch.
  Show(R"({"name": "under", "Image": {}, "Ear": {}},
          {"name": "top", "Ear": {}, "children": [{"RectTransform": {"size": [400, 100]}, "angle": 90, "Image": {}}]},
          {"CanvasGroup": {"blocksPointer": false}, "children": [{"Image": {}}]},
          {"Canvas": {"sortOrder": -1}, "Image": {}},
          {"Label": {"text": "in the way"}})");
  EXPECT_EQ(Tap({960, 700}), "top.enter top.down top.up top.click top.exit ");
  EXPECT_EQ(Tap({1100, 540}), "under.enter under.down under.up under.click under.exit ");
}

TEST_F(PointerTest, APressThatEndsElsewhereOrIsHiddenOrCancelledComesUpWithoutAClick) {
  Show(R"({"name": "a", "RectTransform": {"size": 100}, "Image": {}, "Ear": {}})");
  Node& node = The<Ear>().GetNode();
  // Drops what the hover and the press caused, so the result holds only what follows from the
  // interruption and the release after it.
  const auto pressAnd = [&](const std::function<void()>& interruption) {
    node.SetActive(true);
    Play();
    _input.Press(kMouse, {960, 540});
    Play();
    interruption();
    // Releases wherever the pointer is by now, so that the release itself brings no movement.
    _input.Release(kMouse, Slot<InputState>().Frame().primary.position);
    return Play();
  };
  EXPECT_EQ(pressAnd([&] { _input.Release(kMouse, {0, 0}), Frames(1); }), "a.exit a.up ");
  EXPECT_EQ(pressAnd([&] { node.SetActive(false); }), "a.exit a.up ");
  // The mouse still lies over the node after the interruption, so it enters again.
  EXPECT_EQ(pressAnd([&] { _input.Interrupt(); }), "a.up a.exit a.enter ");
  // Has to stay last: node refers to a destroyed object afterwards, and pressAnd begins by using
  // it.
  EXPECT_EQ(pressAnd([&] { node.Destroy(), Frames(1); }), "");
}

TEST_F(PointerTest, EachFingerHasAPressOfItsOwn) {
  Show(R"({"name": "gas", "RectTransform": {"anchor": "bottom-left", "size": 100}, "Image": {}, "Ear": {}},
          {"name": "eject", "RectTransform": {"size": 100}, "Image": {}, "Ear": {}})");
  // Finger 9 is never lifted, so "gas" hears no up, and the tap of the other finger still clicks
  // "eject".
  _input.Press(9, {50, 50});
  EXPECT_EQ(Tap({960, 540}), "gas.enter gas.down eject.enter eject.down eject.up eject.click eject.exit ");
}

TEST_F(PointerTest, TheWorldGetsWhatNoWidgetTakes) {
  // Of the colliders with a listener the one with the smaller z wins: "near" at 2 before "far" at
  // 5. "scenery" at 1 is in front of both, but has no Ear and does not keep the touch from them.
  test::Spawn(R"({"Camera": {}, "children": [
    {"name": "far", "z": 5, "Collider": {"shape": "box 40 40"}, "Ear": {}},
    {"name": "near", "z": 2, "Ear": {}, "children": [{"Collider": {"shape": "circle 1", "trigger": true}}]},
    {"name": "scenery", "z": 1, "Collider": {"shape": "box 40 40"}}]})");
  // The zone hears the pointer come and go but leaves the press to the world. The button, though
  // not interactable, still takes the touch at 50, 50, so nobody hears it.
  Show(R"({"name": "zone", "Selectable": {"passThrough": true}, "Ear": {}},
          {"RectTransform": {"anchor": "bottom-left", "size": 100}, "Button": {"interactable": false}})");
  EXPECT_EQ(Tap({960, 540}), "near.enter zone.enter near.down near.up near.click near.exit zone.exit ");
  EXPECT_EQ(Tap({200, 540}), "far.enter zone.enter far.down far.up far.click far.exit zone.exit ");
  EXPECT_EQ(Tap({50, 50}), "");
}

TEST_F(PointerTest, ADragScrollsAListWithoutAClickAndAPressStopsItsGlide) {
  ShowList();
  EXPECT_EQ(Tap({50, 450}), "") << "outside the clip";
  // The finger lands on row3 and travels 200 up. Once the drag belongs to the list, the row gets
  // its up without a click.
  Swipe({50, 20}, {0, 20}, 10);
  _input.Release(kFinger, {50, 240});
  EXPECT_EQ(Play(), "row3.enter row3.down row3.up row3.exit ");

  const float released = The<ScrollView>().Fraction();
  Frames(5);
  EXPECT_GT(The<ScrollView>().Fraction(), released);
  // This touch lands while the list glides: it only stops it. The same tap on the resting list
  // below does click.
  EXPECT_EQ(Tap({50, 200}).find("click"), std::string::npos);
  const float caught = The<ScrollView>().Fraction();
  Wait(1);
  EXPECT_EQ(The<ScrollView>().Fraction(), caught);
  EXPECT_NE(Tap({50, 200}).find("click"), std::string::npos);
}

TEST_F(PointerTest, AListSpringsBackFromBeyondItsEndAndTheWheelStopsThere) {
  ShowList();
  RectTransform& content = The<ScrollView>().Content();
  // Pulls the content 300 down although it already rests at its top, so its position goes below
  // zero until the finger lets go.
  Swipe({50, 390}, {0, -30}, 10);
  EXPECT_LT(content.AnchoredPosition().y, -50);
  _input.Release(kFinger, {50, 90});
  Wait(1);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5);

  _input.Move(kMouse, {50, 50});
  _input.Scroll(-100);
  Wait(1);
  EXPECT_NEAR(content.AnchoredPosition().y, 2000, 0.5);
}

TEST_F(PointerTest, ASliderFollowsThePressAndTellsThePlayersChangesApart) {
  Show(
      R"({"RectTransform": {"anchor": "bottom-left", "size": [200, 100]}, "children": [{"name": "bar", "Image": {}, "RectTransform": {}}],
           "Slider": {"minValue": -10, "maxValue": 10, "fill": "bar"}})");
  Slider& slider = The<Slider>();
  std::vector<float> moves;
  slider.onMoved.Subscribe(nullptr, [&](float value) { moves.push_back(value); });
  // At 50 of 200 the press stands for a quarter of the range, -10 + 0.25 * 20 = -5. The next move,
  // to 350, is past the end and gives 10. SetValue(5) is not the player's doing and must not show
  // up in moves.
  Swipe({50, 50}, {300, 300}, 1);
  slider.SetValue(5);
  EXPECT_EQ(moves, (std::vector<float>{-5, 10}));
  RebuildLayout(slider.GetNode());
  // The value 5 is 15 of 20 along the range, so the fill takes 0.75 * 200 = 150.
  EXPECT_EQ(RectTransform::Of(*slider.GetNode().Find("bar")).Size().x, 150);
}

TEST_F(PointerTest, AnInputFieldCountsLettersAndLetsAHandlerRewriteThem) {
  Show(R"({"InputField": {"label": "typed", "placeholder": "hint", "characterLimit": 4},
           "children": [{"name": "typed", "Label": {}}, {"name": "hint", "Label": {"text": "Name"}}]})");
  InputField& field = The<InputField>();
  // Must run after each typed letter for the result below. Were the text first cut to four, "ё-ж-"
  // would become "ёж" and Backspace would leave "ё". As it is, "ёжик" fills the limit, "!" is
  // refused and Backspace takes the "к". A limit in bytes would fail too, since these letters take
  // two each in UTF-8.
  field.onValueChanged.Subscribe(nullptr, [&](std::string text) { std::erase(text, '-'), field.SetText(text); });
  _input.Type("ё-ж-ик!");
  _input.SetKey(Key::Backspace, true);
  Play();
  EXPECT_EQ(field.Text(), "ёжи");
  EXPECT_EQ(The<Label>().Text(), "ёжи");
  EXPECT_FALSE(field.Placeholder()->Enabled());
}

TEST_F(PointerTest, AnInputFieldScrollsALongLineInsteadOfShrinkingIt) {
  // The minSize of 10 would let a plain label shrink, so a size still at 40 shows that the field
  // prevents it.
  Show(R"({"RectTransform": {"size": [240, 60]}, "InputField": {"label": "typed"},
           "children": [{"name": "typed", "Label": {"size": 40, "minSize": 10}}]})");
  _input.Type("a line that runs far past the end of the field");
  Play();
  Label& typed = The<Label>();
  EXPECT_EQ(typed.FontSize(), 40);
  EXPECT_TRUE(typed.Fits());
}

}  // namespace
}  // namespace engine
