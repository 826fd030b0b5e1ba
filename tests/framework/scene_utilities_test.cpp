/*
 * Exercises helpers that need live nodes: renderer colours, the object pool, the event dispatcher,
 * rotations, screen classes, canvas scaling and screenshots. Nodes come from JSON or are created
 * directly, and frames are run where a result, such as a destroyed node or a finished fade, takes
 * effect later. Ref handles are used to see that a node has gone, since they turn false with it.
 */
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/canvas.h"
#include "framework/framework_test.h"
#include "framework/layout/custom_canvas_scaler_match.h"
#include "framework/layout/screen_utils.h"
#include "framework/utilities/camera_take_screen_shot.h"
#include "framework/utilities/color_extend.h"
#include "framework/utilities/event_dispatcher.h"
#include "framework/utilities/object_pool.h"
#include "framework/utilities/transform_extend.h"

namespace framework {
namespace {

using engine::Node;
using engine::Ref;
using SceneUtilitiesTest = test::FrameworkTest;

TEST_F(SceneUtilitiesTest, OnlySetColorReachesTheRenderersThatShareAMaterial) {
  const auto spawn = []() -> MaterialRenderer& {
    return test::Spawn(R"({"MaterialRenderer": {"material": "Garage/Rim"}})").RequireComponent<MaterialRenderer>();
  };
  MaterialRenderer &plain = spawn(), &faded = spawn(), &graded = spawn(), &blocked = spawn();
  const engine::Color red{1, 0, 0, 1};

  // Changes the material itself, so the plain renderer turns red without being touched. The three
  // calls that follow must each stay with their own renderer.
  ColorExtend::SetColor(faded, red);
  ColorExtend::SetAlpha(faded, 0.5f);
  ColorExtend::DOColor(graded, {{{0, engine::kBlack}, {1, engine::kWhite}}}, 0.1f);
  MaterialPropertyBlockExtend::DOColorBlock(blocked, "_Color", engine::kWhite, engine::kBlack, 0.1f);
  Wait(0.2);
  EXPECT_EQ(plain.GetColor(), red);
  EXPECT_EQ(faded.GetColor(), red.WithAlpha(0.5f));
  EXPECT_EQ(graded.GetColor(), engine::kWhite);
  EXPECT_EQ(blocked.GetColor(), engine::kBlack);
  // The block colours the renderer without giving it a material of its own.
  EXPECT_EQ(blocked.material, plain.material);
}

TEST_F(SceneUtilitiesTest, ThePoolReusesItsOwnCopiesAndDestroysStrangers) {
  test::Spawn(R"({"ObjectPool": {"startupPools": [{"size": 2, "template": "Fixtures/Pebble"}]}})");
  const engine::Template pebble = engine::Template::Load("Fixtures/Pebble");
  // Destroys one of the two prepared copies behind the pool's back. The pool must cope with the
  // loss and still hand out two working nodes below.
  ObjectPool::GetPooled(pebble).front()->Destroy();
  Frames(1);

  Node& holder = Node::Create("holder");
  Node& first = ObjectPool::Spawn(pebble, &holder, {1, 2, 3});
  Node& second = ObjectPool::Spawn(pebble, &holder);
  const Ref<Node> stranger = &Node::Create("stranger", &holder);
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(first.LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(ObjectPool::CountSpawned(pebble), 2);

  // Pooled copies among the children go back to their pool, inactive; the stranger belongs to no
  // pool and is destroyed.
  TransformExtend::ClearChild(holder);
  Frames(1);
  EXPECT_FALSE(stranger);
  EXPECT_FALSE(first.IsActive());
  // The children are returned from last to first, so the second copy is at the front, and the next
  // Spawn takes it.
  EXPECT_EQ(ObjectPool::GetPooled(pebble), (ObjectPool::Nodes{&second, &first}));
  EXPECT_EQ(&ObjectPool::Spawn(pebble), &second);

  // Part of the name is enough: "ebb" matches Pebble. At this point one copy is in use and one
  // waits in the pool, which gives the two counts in the log.
  ObjectPool::RemovePooledByName("ebb");
  Wait(0.1);
  EXPECT_EQ(log->Count("--RemovePooledByName 'ebb' realObj: 1   poolObj: 1"), 1);
  const Ref<Node> orphan = &second;
  // With its pool removed, the copy must be gone after this, instead of waiting inactive as the
  // first one did.
  ObjectPool::RecycleAll();
  Frames(1);
  EXPECT_FALSE(orphan);
}

TEST_F(SceneUtilitiesTest, TheDispatcherCallsEarlyThenNormalThenLateAndDoesNotComeBack) {
  using namespace EventDispatcherExtension;
  std::string heard;
  // Kept in a variable because RemoveListener needs the same listener that was registered.
  const EventDispatcher::Listener normal = [&](const std::any& letter) { heard += std::any_cast<char>(letter); };
  const EventDispatcher::Listener late = [&] { heard += ')'; };
  const EventDispatcher::Listener early = [&] { heard += '('; };
  // Registered in the reverse of the expected order, so that the type decides and not the time of
  // registration.
  RegisterListener(7, late, DispatcherType::Late);
  RegisterListener(7, normal);
  RegisterListener(7, early, DispatcherType::Early);
  PostEvent(7, 'a');
  PostEvent(8, 'b');
  RemoveListener(7, normal);
  PostEvent(7, 'c');
  // The first post gives "(a)". Event 8 has no listener, and after the removal the last post gives
  // just "()".
  EXPECT_EQ(heard, "(a)()");

  EventDispatcher::Instance()->GetNode().Destroy();
  Frames(1);
  // Asking again after the destruction yields null and one log line; a new dispatcher is not
  // created.
  EXPECT_EQ(EventDispatcher::Instance(), nullptr);
  EXPECT_EQ(log->Count("[Singleton]"), 1);
}

TEST_F(SceneUtilitiesTest, AnglesAreReducedToOneTurn) {
  Node& node = Node::Create("node");
  // -450 is one full turn and another -90. The 2D form reports it as 270, the other as -90.
  node.SetLocalAngle(-450);
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalRotation2D(node), 270);
  EXPECT_FLOAT_EQ(TransformExtend::GetLocalRotation(node).z, -90);
}

TEST_F(SceneUtilitiesTest, TheScreenIsClassedOncePerChangeOfItsShape) {
  auto& screen = test::Spawn(R"({"Canvas": {}, "ScreenUtils": {}})").RequireComponent<ScreenUtils>();
  std::vector<float> heard;
  for (auto* event : {&screen.is43, &screen.is169, &screen.is219}) {
    event->Subscribe(nullptr, [&](float factor) { heard.push_back(factor); });
  }
  // The shapes are 1.78, 1.33, 1 and, in portrait, 0.46. Each stays for three frames but must be
  // reported once.
  for (const glm::ivec2 size : {glm::ivec2(1920, 1080), {800, 600}, {700, 700}, {1080, 2340}}) {
    engine::Screen::SetSize(size);
    Frames(3);
  }
  EXPECT_EQ(heard, (std::vector{1.f, 1.12f, 1.22f, 0.9f}));
  // 2340 by 1080 divided by their common factor 180 gives 13 to 6, with the longer side first.
  EXPECT_EQ(ScreenUtils::UiScreenRect().ratio, glm::vec2(13, 6));
  EXPECT_EQ(log->Count("Screen Portrait scaleRatio 0.9"), 1);
}

TEST_F(SceneUtilitiesTest, AWideScreenKeepsTheCanvasHeightAndANarrowOneItsWidth) {
  // Within a hundredth of 16:9 the canvas keeps the match that it was given.
  const std::pair<glm::ivec2, float> cases[] = {{{2000, 1000}, 1}, {{1500, 1000}, 0}, {{1780, 1000}, 0.5f}};
  // 2000 by 1000 is 2, wider than 1.778, and gets match 1; 1500 by 1000 is 1.5 and gets 0; 1.78 is
  // close enough to keep its 0.5.
  for (const auto& [size, match] : cases) {
    engine::Screen::SetSize(size);
    const Node& canvas = test::Spawn(R"({"Canvas": {"match": 0.5}, "CustomCanvasScalerMatch": {}})");
    EXPECT_FLOAT_EQ(canvas.GetComponent<engine::Canvas>()->Match(), match) << size.x;
  }
}

TEST_F(SceneUtilitiesTest, AScreenshotIsAMultipleOfTheScreen) {
  const engine::TemporaryFolder home;
  engine::RunOptions options = test::TestOptions();
  options.home = home.Path();
  options.screenSize = {64, 36};
  // Starts the engine anew with the temporary home, so the picture does not land in a real one.
  // Nodes must be spawned after this.
  Restart(options);
  Node& camera = test::Spawn(R"({"Camera": {}, "CameraTakeScreenShot": {"cameraMain": "."}})");
  const auto path = camera.RequireComponent<CameraTakeScreenShot>().SaveScreenshotToPersistentData("");
  EXPECT_EQ(path.filename(), "SS-2026.06.01.12.00.00.png");
  // Four times the screen in both directions: 64 x 4 = 256 and 36 x 4 = 144.
  EXPECT_EQ(engine::Picture::PngSize(engine::ReadFile(path, 1 << 20)), glm::ivec2(256, 144));
  // Leaves the temporary home before the folder object is destroyed at the end of the test.
  Restart();
}

}  // namespace
}  // namespace framework
