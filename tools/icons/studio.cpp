#include "icons/studio.h"

#include <numeric>

#include "app/game_run.h"
#include "data/registry/app.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_pose.h"
#include "gameplay/level/level.h"
#include "icons/sticker.h"

namespace icons {
namespace {

using engine::Picture;
using engine::Rect;

constexpr glm::ivec2 kItemSize{320, 240};
constexpr glm::ivec2 kLevelSize{512, 320};
constexpr int kOversampling = 3;
constexpr int kBorder = 4;            ///< In pixels of the icon.
constexpr int kMargin = 2 * kBorder;  ///< Around the ink: the border, and as much clear space again.
constexpr engine::Color kBorderColor = engine::Color::FromBytes(238, 242, 246);
constexpr Rect kStage{{-20, -20}, {20, 20}};  ///< No item reaches beyond it.
constexpr Rect kStartView{{0, -4}, {0, 9}};   ///< About that of the game, which the background is made for.
constexpr int kStageResolution = 1000;
constexpr size_t kRunningPose = 1;
constexpr int kWarmUpFrames = 60;  ///< For steam and airflow to show.

class Studio {
 public:
  Studio() { _camera.SetBackgroundColor(engine::kTransparent); }

  /// Nothing in it falls.
  engine::Node& Place(std::string_view path) {
    engine::Node& subject = engine::Template::Load(path).Instantiate();
    for (engine::Body* body : subject.GetComponentsInChildren<engine::Body>()) body->SetKinematic(true);
    return subject;
  }
  void Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) _run.Frame(1.0 / 60);
  }
  /// Takes all of `view` into a picture of that size.
  void Frame(const Rect& view, glm::vec2 size) {
    _camera.GetNode().SetPosition(view.Center());
    _camera.SetOrthographicSize(std::max(view.Height(), view.Width() * size.y / size.x) / 2);
  }
  /// Where in the world something is drawn. Renderers' own bounds are too loose for this.
  Rect MeasureInk() {
    Frame(kStage, glm::vec2(kStageResolution));
    const std::optional<Rect> ink = InkBounds(_camera.Render(glm::ivec2(kStageResolution)));
    if (!ink) throw std::runtime_error("it shows nothing");
    const float scale = kStage.Width() / kStageResolution;
    return engine::Transform::From({kStage.min.x, kStage.max.y}, 0, {scale, -scale}).Bounds(*ink);
  }
  engine::Camera& GetCamera() const { return _camera; }

 private:
  app::GameRun _run{{.echo = engine::LogEcho::Nothing}};
  engine::Camera& _camera = engine::Node::Create("camera").AddComponent<engine::Camera>();
};

/// A template may choose its own view with a child "icon": that is the middle, and its scale half the height.
std::optional<Rect> ChosenView(engine::Node& subject) {
  const engine::Node* mark = subject.FindPath("icon");
  return mark ? std::optional(Rect::FromCenter(mark->Position2(), {0, 2 * mark->Scale().y})) : std::nullopt;
}

}  // namespace

Picture ShootItem(std::string_view path) {
  Studio studio;
  engine::Node& item = studio.Place(path);
  if (auto* doll = item.GetComponent<gameplay::Doll>()) {
    doll->SetPose(gameplay::DollPose::LoadWithoutVehicle().at(kRunningPose));
    doll->ArrowEnd->SetActive(false);
  }
  studio.Wait(kWarmUpFrames);

  const Rect ink = ChosenView(item).value_or(studio.MeasureInk());
  const glm::vec2 inside = kItemSize - 2 * kMargin;
  const float unitsPerPixel = std::max(ink.Width() / inside.x, ink.Height() / inside.y);
  studio.Frame(Rect::FromCenter(ink.Center(), glm::vec2(kItemSize) * unitsPerPixel), kItemSize);
  const Picture large = studio.GetCamera().Render(kItemSize * kOversampling);
  return WithBorder(large, kBorder * kOversampling, kBorderColor).Scaled(kItemSize);
}

Picture ShootLevel(std::string_view path) {
  Studio studio;
  const int colors = std::accumulate(path.begin(), path.end(), 0) % data::Palette::kSize;
  data::App::UserData().BackGroundColor.Set(colors);
  data::App::UserData().GroundColor.Set(colors);
  auto& level = studio.Place(path).RequireComponent<gameplay::Level>();
  level.SetPropPlaceholdersVisibility(false);
  data::App::SetLevelColors(&studio.GetCamera(), &level.GetNode());
  studio.Frame(kStartView, kLevelSize);
  studio.Wait(1);

  const Rect propsView = Rect::FromCenter(level.CameraPropsPosition(), {0, 2 * level.CameraPropsOrtho()});
  studio.Frame(ChosenView(level.GetNode()).value_or(propsView), kLevelSize);
  studio.Wait(kWarmUpFrames);
  return studio.GetCamera().Render(kLevelSize * kOversampling).Scaled(kLevelSize);
}

}  // namespace icons
