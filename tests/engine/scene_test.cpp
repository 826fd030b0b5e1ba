/*
 * Checks how nodes, components, routines, tweens, scene loads and templates behave as frames pass.
 * Many tests work through one shared string: probes, routines and callbacks append to it, and
 * TakeTrace() returns it and empties it, so that an expectation covers only what happened since
 * the last take. Nodes come mostly from JSON given to Spawn(), and time moves only when a test
 * calls Frames(), Wait() or run->Frame(). The order of events within the string is often the very
 * thing tested.
 */
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using test::Spawn;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The slot must have been started, as the fixture's constructor does, before anything writes here.
std::string& Trace() { return Slot<std::string>(); }

class Probe : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Add("peer", peer);
    fields.Add("fails", _fails);
    fields.Add("onPoke", onPoke);
    // Note is the one operation declared here, and so the one that events and messages can reach
    // by name.
    fields.AddCall("Note", this, &Probe::Note);
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { _fails ? throw std::runtime_error("failed") : Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // An entry is the node's name, a colon, the event and a space, such as "a:awake ", so entries
  // can be compared as one string.
  void Note(const std::string& what) { Trace() += GetNode().Name() + ":" + what + " "; }

  Ref<Probe> peer;
  Event<> onPoke;

 private:
  bool _fails = false;
};

/// Counts what it hears of the placement of its node and those above.
class Watcher : public Component {
 public:
  void OnNodeChanged() override { ++heard; }

  int heard = 0;
};

// A family, a class outside it, and members at several depths.
struct Animal : Component {
  using Family = Animal;
};
struct Dog : Animal {};
struct Puppy final : Dog {};
struct Cat : Animal {};
struct Stone : Component {};

class SceneLayer : public test::SceneTest {
 protected:
  SceneLayer() {
    Register<Probe>();
    StartSlot<std::string>();
  }
  static std::string TakeTrace() { return std::exchange(Trace(), {}); }
};

TEST_F(SceneLayer, ComponentsLiveInOrderAndGoAtTheEndOfTheFrame) {
  const Ref<Node> top = &Spawn(R"({"name": "a", "Probe": {"peer": "c"}, "children": [
      {"name": "b", "Probe": {}}, {"name": "c", "active": false, "Probe": {}}]})");
  // Children come before their parent, and both are awake before either is enabled. The inactive c
  // hears nothing yet, though a's reference to it is already resolved.
  EXPECT_EQ(TakeTrace(), "b:awake a:awake b:enable a:enable ");
  Frames(1);
  EXPECT_EQ(TakeTrace(), "b:start a:start b:update a:update ");

  const Ref<Probe> late = top->GetComponent<Probe>()->peer;
  late->GetNode().SetActive(true);
  top->FindPath("b")->SetActive(false);
  EXPECT_EQ(TakeTrace(), "c:awake c:enable b:disable ");

  top->Destroy();
  EXPECT_TRUE(late);
  Frames(1);
  // Destroy() only marks the tree: c still starts and updates in this frame, and the nodes go
  // after the updates. There is no "b:disable" here because b was disabled earlier.
  EXPECT_EQ(TakeTrace(), "c:start a:update c:update a:disable a:destroy b:destroy c:disable c:destroy ");
  EXPECT_FALSE(top || late);
}

TEST_F(SceneLayer, AComponentIsFoundAsAnyOfItsClasses) {
  Register<Puppy, Cat, Stone>();
  const Node& node = Spawn(R"({"Stone": {}, "Cat": {}, "Puppy": {}})");
  const auto& components = node.Components();
  // Components keep the order of the JSON, and the first that fits is returned: the Cat at 1 is
  // the first Animal, while a Dog is found only in the Puppy at 2.
  EXPECT_EQ(node.GetComponent<Animal>(), components[1].get());
  EXPECT_EQ(node.GetComponent<Dog>(), components[2].get());
  EXPECT_EQ(node.GetComponent<Puppy>(), components[2].get());
  EXPECT_EQ(node.GetComponent<Component>(), components[0].get());
  EXPECT_EQ(Spawn(R"({"Stone": {}, "Cat": {}})").GetComponent<Dog>(), nullptr);
}

TEST_F(SceneLayer, AComponentOffForAFrameUpdatesLastAndOneOffBetweenFramesKeepsItsTurn) {
  Node& top =
      Spawn(R"({"children": [{"name": "a", "Probe": {}}, {"name": "b", "Probe": {}}, {"name": "c", "Probe": {}}]})");
  Frames(1);
  TakeTrace();
  Probe& a = *top.FindPath("a")->GetComponent<Probe>();
  a.SetEnabled(false);
  // A whole frame passes with a switched off, which costs it its place; b is switched off and on
  // with no frame between and stays ahead of c.
  Frames(1);
  a.SetEnabled(true);
  top.FindPath("b")->GetComponent<Probe>()->SetEnabled(false);
  top.FindPath("b")->GetComponent<Probe>()->SetEnabled(true);
  TakeTrace();
  Frames(1);
  EXPECT_EQ(TakeTrace(), "b:update c:update a:update ");
}

TEST_F(SceneLayer, AnExceptionIsLoggedAndTheFrameGoesOn) {
  Spawn(R"({"children": [{"name": "a", "Probe": {"fails": true}}, {"name": "b", "Probe": {}}]})");
  Frames(1);
  EXPECT_THAT(TakeTrace(), HasSubstr("b:update"));
  expectedExceptions = 1;
}

TEST_F(SceneLayer, ANodeKeepsItsPlaceInTheWorldUnderANewParent) {
  Node& node = *Spawn(R"({"position": [1, 2, 3], "angle": 90, "scale": 2, "children": [{"position": [1, 0, 1]}]})")
                    .Children()[0];
  node.SetParent(&Spawn(R"({"position": [-5, 5, 1], "angle": 30, "scale": 4})"));
  // The child's offset (1, 0) is doubled and turned by 90 degrees to (0, 2), which with (1, 2)
  // gives (1, 4). Depth is only added, 3 + 1 = 4, and not scaled.
  EXPECT_LT(glm::distance(node.Position(), glm::vec3(1, 4, 4)), 1e-4);
  EXPECT_NEAR(node.Angle(), 90, 1e-4);
  EXPECT_NEAR(node.Scale().x, 2, 1e-4);
}

TEST_F(SceneLayer, AWatcherHearsOfMovesAboveItHoweverItJoinedTheTree) {
  Node& top = Spawn(R"({"children": [{"name": "middle"}, {"name": "side", "children": [{"name": "still"}]}]})");
  Node& joining = Spawn(R"({"children": [{"name": "deep"}]})");
  const Watcher& moved = joining.FindPath("deep")->AddComponent<Watcher>();
  joining.SetParent(top.FindPath("middle"));
  // Read after the change of parent, so that only the move of the top is counted, whatever the
  // joining itself was worth.
  const int heard = moved.heard;
  top.SetPosition(glm::vec2(1, 0));
  EXPECT_EQ(moved.heard, heard + 1);

  Node& still = *top.FindPath("side/still");
  still.SetLocalPosition(glm::vec2(1, 1));
  EXPECT_EQ(still.Position2(), glm::vec2(2, 1));
  const Watcher& added = still.AddComponent<Watcher>();
  top.FindPath("side")->SetLocalScale(2);
  EXPECT_EQ(added.heard, 1);
  // The local (1, 1) is doubled by the side's scale and shifted by the top's (1, 0). The position
  // was also read before the watcher came, and must not be remembered from then.
  EXPECT_EQ(still.Position2(), glm::vec2(3, 2));
}

TEST_F(SceneLayer, OnlyDeclaredOperationsAreReachedAndOnlyByTheirSender) {
  Node& node = Spawn(R"({"name": "a", "Probe": {"onPoke": [{"target": ".", "call": "Note", "argument": "poked"}]}})");
  TakeTrace();
  node.GetComponent<Probe>()->onPoke.Raise();
  // Three refusals follow: a sender that may not call Note, an argument of the wrong type, and a
  // method that was never declared. None may leave an entry in the trace.
  EXPECT_FALSE(SendMessage(node, Sender::Replay, "Note", std::string("replayed")));
  EXPECT_FALSE(SendMessage(node, Sender::Scene, "Note", 1.f));
  EXPECT_FALSE(SendMessage(node, Sender::Scene, "Awake"));
  EXPECT_EQ(TakeTrace(), "a:poked ");
}

Routine Count(int from) {
  Trace() += std::to_string(from);
  co_await Seconds(1);
  Trace() += std::to_string(from + 1);
}

Routine CountTwice(const Object* stopsItself) {
  co_await Count(1);
  // Stopping does not cut the routine off at this line. It runs on to its next wait, so Count(3)
  // still writes its 3 but never its 4.
  if (stopsItself) StopRoutines(stopsItself);
  co_await Count(3);
}

TEST_F(SceneLayer, RoutinesNestFollowGameTimeAndEnd) {
  auto owner = std::make_unique<Object>();
  const Ref<RunningRoutine> running = StartRoutine(owner.get(), CountTwice(nullptr));
  Time::SetScale(0.5f);
  // Wait() counts unscaled time: 1.9 seconds at half speed are 0.95 of game time, just short of
  // the routine's one second. The next 0.2 bring it to 1.05, and the second count begins at once.
  Wait(1.9);
  EXPECT_EQ(TakeTrace(), "1");
  Wait(0.2);
  EXPECT_EQ(TakeTrace(), "23");
  owner.reset();
  Wait(3);
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_FALSE(running);

  const Object other;
  StartRoutine(&other, CountTwice(&other));
  // Five seconds are 2.5 of game time, enough for the 4 to appear if the routine were still
  // running.
  Wait(5);
  EXPECT_EQ(TakeTrace(), "123");
}

Routine TraceSteps() {
  while (true) {
    co_await NextPhysicsStep();
    Trace() += '.';
  }
}

TEST_F(SceneLayer, AStallAtTheTopScaleRunsAFewStepsAndGameTimeSlips) {
  const Object owner;
  StartRoutine(&owner, TraceSteps());
  Time::SetScale(100);
  EXPECT_EQ(Time::Scale(), Time::kMaxScale);
  const double before = Time::Now();
  // A single frame of two seconds asks for more steps than the limit allows. The excess is
  // dropped, so game time advances by the steps taken and the next frame is an ordinary one.
  run->Frame(2);
  EXPECT_EQ(TakeTrace().size(), Time::kMaxStepsPerFrame);
  EXPECT_NEAR(Time::Now() - before, Time::kMaxStepsPerFrame * Time::kFixedDeltaTime, 1e-6);
  Frames(1);
  EXPECT_EQ(TakeTrace().size(), 8) << "nothing left to catch up with";
}

TEST_F(SceneLayer, TweensKeepTheirClockAndTakeOverFromEachOther) {
  Node& node = Node::Create("a");
  Time::SetScale(0);
  TweenLocalAngle(node, 90, 1);
  TweenScale(node, 3, 1).Unscaled().OnComplete([] { Trace() += "replaced"; });
  TweenScale(node, 0, 1).Unscaled().Delayed(0.5f).Looped(2, Loop::PingPong).OnComplete([] { Trace() += "back"; });
  Wait(1);
  // The first scale tween runs through the other's delay and gets from 1 to 2 in its half second.
  // The second then takes over at 2 and is halfway to 0 by now; its way back ends at 2 again,
  // after 0.5 + 2 * 1 seconds. The replaced tween never reports completion.
  EXPECT_NEAR(node.LocalScale().x, 1, 0.05);
  Wait(1.6);
  EXPECT_NEAR(node.LocalScale().x, 2, 0.05);
  EXPECT_EQ(TakeTrace(), "back");
  // This tween follows game time, which stands still, so it has not moved until Complete() takes
  // it to its end.
  EXPECT_EQ(node.LocalAngle(), 0);

  CallAfter(&node, 1, [] { Trace() += "too late"; }).Unscaled();
  Tweens::Complete(&node);
  EXPECT_EQ(node.LocalAngle(), 90);
  node.Destroy();
  Wait(2);
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SceneLayer, AHeldLoadWaitsAndKeptNodesSurviveIt) {
  Scenes::Load("Stairs");
  Frames(1);
  Scenes::KeepAcrossLoads(*Scenes::FindNode("head"));
  const auto load = Scenes::LoadAsync("Empty");
  // While activation is held, the load stops at kHeldProgress and the old scene stays active,
  // however many frames pass.
  load->SetAllowActivation(false);
  Frames(5);
  EXPECT_EQ(load->Progress(), SceneLoad::kHeldProgress);
  EXPECT_EQ(Scenes::ActiveName(), "Stairs");

  load->SetAllowActivation(true);
  Frames(2);
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(Scenes::FindNode("lonely") && Scenes::FindNode("head"));
  EXPECT_FALSE(Scenes::FindNode("figure"));
  // A name that leads out of the scenes' folder gives no load at all.
  EXPECT_FALSE(Scenes::LoadAsync("../Fixtures/Figure"));
}

TEST_F(SceneLayer, TemplatesExtendOverrideAndRepeat) {
  // Null in an override removes what it names, here a child node and one component of a nested
  // node. The path reaches only thigh1, so thigh0 keeps its joint.
  Node& figure = Spawn(R"({"extends": "Fixtures/Figure", "Body": {"mass": 9}, "children": [{"name": "tail"}],
      "override": {"head": null, "thigh1/shin": {"HingeJoint": null}}})");
  EXPECT_EQ(figure.GetComponent<Body>()->Mass(), 9);
  EXPECT_FALSE(figure.Find("head"));
  EXPECT_EQ(figure.Find("tail")->Layer(), "Doll");
  EXPECT_EQ(figure.Find("thigh1")->LocalAngle(), 25);
  EXPECT_TRUE(figure.FindPath("thigh0/shin")->GetComponent<HingeJoint>());
  EXPECT_FALSE(figure.FindPath("thigh1/shin")->GetComponent<HingeJoint>());
  EXPECT_EQ(Template::Load("Fixtures/Figure").Instantiate().Name(), "Figure(Clone)");
}

TEST_F(SceneLayer, AMalformedAssetNamesItsFileNodeAndField) {
  EXPECT_THAT([] { Template::Load("Fixtures/Broken").Instantiate(); },
              ThrowsMessage<AssetError>(AllOf(HasSubstr("Fixtures/Broken.json"), HasSubstr("Broken/arm1/forearm"),
                                              HasSubstr("\"mass\""), HasSubstr("expected a number"))));
  // Probe is registered by the fixture, so its case fails for the peer that cannot be found and
  // not for an unknown component.
  for (const char* json : {R"({"Nonsense": {}})", R"({"Body": {"weight": 1}})", R"({"Probe": {"peer": "nobody"}})",
                           R"({"Collider": {"shape": "box 0 1"}})", R"({"Collider": {"shape": "M 0 0 x 1"}})",
                           R"({"include": "Fixtures/Limb", "with": {"width": 1}})", R"({"override": {"a": {}}})"}) {
    EXPECT_THROW(Spawn(json), AssetError) << json;
  }
}

}  // namespace
}  // namespace engine
