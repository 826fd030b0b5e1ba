/*
 * Runs spawners, props, hazards, dust, parallax layers and color listeners in a bare scene and
 * checks what they do there. Nodes are spawned from JSON or templates, time is moved on by Wait or
 * Frames, and then positions, masses, colors or recorded events are read. Player choices such as
 * the ground color are set before the nodes that read them are made.
 */
#include <fmt/core.h>

#include <map>

#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "gameplay/background/parallax.h"
#include "gameplay/effects/effect.h"
#include "gameplay/level/spawner.h"
#include "replay/recorder/record_event.h"
#include "replay/recorder/replay_manager.h"
#include "support/hazard_test.h"

namespace gameplay {
namespace {

using data::App;
using engine::Body;
using engine::Color;
using engine::Node;
using engine::Template;
using test::Spawn;
using Scenery = test::HazardTest;

TEST_F(Scenery, ASpawnerDropsWhatItAnnouncedAndAReplayGetsTheSameObjects) {
  Node& stage = Spawn(R"({"ClipPlayer": {}, "ReplayManager": {"useRecording": true}})");
  constexpr std::string_view kSpawner = R"({"name": "sky", "position": [5, 9],
    "Spawner": {"templates": ["Parts/Hazards/Ball", "Parts/Hazards/Boulder"], "amount": 6, "zone": [100, 0], "maxDelay": 0.1}})";
  Node& live = Spawn(kSpawner, &stage);
  // Recording begins before anything is spawned, so that the copies get curves of their own, found
  // by object path.
  replay::ReplayManager::Current()->StartRecord(nullptr, 15, 0);
  std::vector<int> ids = live.RequireComponent<Spawner>().Spawn();
  // Only one of the six copies is there at once. The others follow within maxDelay, 0.1, which the
  // wait of 1 amply covers; counted from zero, the sixth is "spawned5".
  EXPECT_EQ(live.Children().size(), 1);
  Wait(1);
  EXPECT_EQ(replay::ReplayManager::Current()->StopRecord()->Curves.back().ObjectPath, "sky/spawned5");

  // The ids index the two templates, so -1 and 2 name none and are skipped. The seventh id is
  // beyond the amount of 6 and is ignored too, which leaves 4 copies.
  ids[1] = -1;  // A file may hold anything.
  ids[2] = 2;
  ids.push_back(0);
  Node& replayed = Spawn(kSpawner);
  replayed.RequireComponent<Spawner>().SpawnForReplay(ids);
  Wait(0.1);
  EXPECT_EQ(replayed.Children().size(), 4);
  for (const Node* copy : replayed.Children()) {
    // Copies are matched by name, so a skipped id must still use up its number. Otherwise a later
    // ball could be compared with a boulder.
    EXPECT_EQ(copy->RequireComponent<Body>().Mass(), live.FindPath(copy->Name())->RequireComponent<Body>().Mass());
    // In a replay the copies stay at the spawner's own position, neither scattered over the zone
    // nor falling.
    EXPECT_EQ(copy->Position2(), glm::vec2(5, 9));
  }
}

TEST_F(Scenery, EveryPropStandsStillUntilItIsHit) {
  for (const Template& prop : Template::LoadAll("Props")) {
    Node& node = prop.Instantiate();
    node.SetPosition(glm::vec2(30, -7));
    Wait(0.2);
    for (const Body* body : node.GetComponentsInChildren<Body>())
      EXPECT_TRUE(body->IsSleeping()) << body->GetNode().Path();
    // A prop needs an icon of the same name: a new template in Props without one fails here.
    EXPECT_TRUE(engine::Sprite::Find("PropIcons/" + prop.Name())) << prop.Name();
    // The next prop is put in the same place, so this one has to go first or the two would touch
    // and wake.
    node.Destroy();
  }

  // A box 10 high centered at -5 has its top at y = 0, the level on which the wall stands.
  Spawn(R"({"include": "Parts/Level/Ground", "with": {"shape": "box 200 10 at 0 -5"}})");
  Node& wall = Template::Load("Props/Brick Wall").Instantiate();
  AddBall({-5, 1}, {40, 0}).SetMass(100);
  Wait(3);
  for (const Node* brick : wall.Children()) EXPECT_LT(brick->Position().y, 4) << brick->Name();
}

TEST_F(Scenery, AnExplosiveRaisesATenthOfTheDustOfTheSameLanding) {
  Template::Load("Effects/Particles").Instantiate();
  Spawn(R"({"include": "Parts/Level/Ground", "with": {"shape": "box 200 10 at 0 -5"}})");
  for (const float x : {-50.f, 50.f}) {
    const std::string bomb = x > 0 ? R"(, "Bomb": {"triggerForce": 1000})" : "";
    // Doubled braces come out of fmt as single ones; the last pair of single braces takes the
    // bomb, or nothing.
    Node& body = Spawn(fmt::format(R"({{"Body": {{}}, "Collider": {{"shape": "circle 0.5"}}{}}})", bomb));
    body.SetPosition(glm::vec2(x, 2));
    body.RequireComponent<Body>().SetVelocity({0, -40});
  }
  std::map<bool, float> strength;  // By whether it was the explosive's.
  // Subscribed before time moves on, since the dust is sent on landing. The bodies fall at x = -50
  // and 50, so the sign of the dust's first point tells whose it is, and strengths are summed in
  // case a landing sends more than one event.
  replay::OnEventSent().Subscribe(nullptr, [&](Node&, std::string_view method, const replay::EventParameter& value) {
    const auto* text = std::get_if<std::string>(&value);
    const std::optional<Effect> dust = text && method == "ShowDust" ? Effect::Parse(*text) : std::nullopt;
    if (dust) strength[dust->points.at(0).x > 0] += dust->strength;
  });
  // At speed 40 the 1.5 units from y = 2 down to contact at 0.5 take about 0.04 seconds, well
  // within the wait.
  Wait(0.2);
  EXPECT_GT(strength[false], 0);
  EXPECT_FLOAT_EQ(strength[true], strength[false] * 0.1f);
}

TEST_F(Scenery, EveryHazardLoadsAndRuns) {
  for (const std::string& path : engine::Resources::List("Parts/Hazards", {".json"})) {
    // These templates can't be instantiated without parameters. A new one of that kind has to be
    // added here.
    const bool needsParameters = path.ends_with("/Loose") || path.ends_with("/Explosive") || path.ends_with("/Hum");
    if (needsParameters) continue;
    Node& hazard = Template::Load(path).Instantiate();
    Wait(0.1);
    hazard.Destroy();
  }
}

TEST_F(Scenery, OnlyPropsWithGroundTakeTheGroundColor) {
  App::UserData().GroundColor.Set(2);
  const auto colorOf = [](std::string_view path) {
    return Template::Load(path).Instantiate().GetComponentInChildren<engine::Renderer>()->GetColor();
  };
  EXPECT_EQ(colorOf("Props/Big Ramp"), App::GroundColors()[2] * 1.25f);
  EXPECT_EQ(colorOf("Props/Brick Wall"), engine::kWhite);
}

TEST_F(Scenery, ALayerGoesPartOfTheWayWithTheCameraAndItsZoom) {
  auto& camera =
      Spawn(R"({"position": [1, 0], "Camera": {"orthographicSize": 10}})").RequireComponent<engine::Camera>();
  const Node& layer = Spawn(R"({"position": [2, 4], "scale": 2, "Parallax": {"strength": 0.5, "zCoeff": 10}})");
  // This frame passes with the camera at its starting place, from which the layer's shift is then
  // measured.
  Frames(1);
  camera.GetNode().SetPosition(glm::vec2(11, 0));
  Frames(1);
  // The camera went 10 to the right, so at strength 0.5 the layer goes 5, from 2 to 7. Its z is
  // half of zCoeff.
  EXPECT_EQ(layer.Position(), glm::vec3(7, 4, 5));
  camera.SetOrthographicSize(20);
  Frames(1);
  // The view doubled, and half of that growth is a factor of 1.5. The layer's scale goes from 2 to
  // 3, and its offset from the camera from (-4, 4) to (-6, 6), which puts it at (5, 6).
  EXPECT_EQ(layer.Position(), glm::vec3(5, 6, 5));
  EXPECT_EQ(layer.LocalScale(), glm::vec2(3));
}

TEST_F(Scenery, FarLayersAreSmallPaleAndCloseTogetherInThePlayersChoice) {
  App::UserData().BackGroundColor.Set(3);
  App::UserData().ParallaxElement.Set(4);
  const Node& sky = Spawn(R"({"ParallaxBackGenerator": {"layer": "Parts/Level/BackgroundLayer", "min": 0.9}})");
  // The prototype gives the template's own scale without adding another layer to the scene.
  const Node& plain = Template::Load("Parts/Level/BackgroundLayer").Prototype();
  ASSERT_EQ(sky.Children().size(), 100);
  for (const Node* layer : sky.Children()) {
    const auto& renderer = layer->RequireComponent<engine::SpriteRenderer>();
    EXPECT_TRUE((engine::Rect{{0, 0}, {2.8f, 2.8f}}.Contains(layer->Position2())));
    EXPECT_NEAR(layer->LocalScale().x, plain.LocalScale().x * 0.49f, 1e-4f);
    EXPECT_NEAR(renderer.GetColor().r, App::BackGroundColors()[3].r * 0.95f, 1e-4f);
    EXPECT_EQ(renderer.GetSprite().Path(), "ParallaxElements/4");
  }
}

TEST_F(Scenery, ListenersFollowTheirColorWhileEnabled) {
  const Node& sky = Spawn(R"({"RectTransform": {}, "Image": {}, "BackGroundColorListener": {}})");
  Node& ground = Spawn(R"({"RectTransform": {}, "Image": {}, "GroundColorListener": {}})");
  const auto colorOf = [](const Node& node) { return node.RequireComponent<engine::Image>().GetColor(); };
  ground.SetActive(false);
  App::SetBackGroundColor({0, 0, 1});
  App::SetGroundColor({1, 0, 0});
  EXPECT_EQ(colorOf(sky), (Color{0, 0, 1}));
  // While inactive the listener misses the change and keeps the color it was spawned with.
  // Activating it must fetch the current color, as no new event is sent.
  EXPECT_EQ(colorOf(ground), App::GroundColors()[0]);
  ground.SetActive(true);
  EXPECT_EQ(colorOf(ground), (Color{1, 0, 0}));
}

}  // namespace
}  // namespace gameplay
