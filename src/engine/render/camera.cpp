#include "engine/render/camera.h"

#include "engine/render/capture.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/singleton.h"

namespace engine {
namespace {

constexpr float kSmallestView = 1e-3f;

}  // namespace

Camera* Camera::Main() {
  Camera* camera = Singleton<Camera>();
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Camera::Describe(Fields& fields) {
  fields.Add("orthographicSize", _orthographicSize);
  fields.Add("orthographic", _isOrthographic);
  fields.Add("fieldOfView", _fieldOfView);
  fields.Add("backgroundColor", _backgroundColor);
  fields.AddChannel("orthographic size", _orthographicSize);
  fields.AddChannel("field of view", _fieldOfView);
}

void Camera::OnEnable() { Singleton<Camera>() = this; }

float Camera::Aspect() const { return Screen::Aspect(); }

glm::vec2 Camera::WorldToScreen(glm::vec2 point) const { return ToPixels(Screen::Size()).Point(point); }

glm::vec2 Camera::ScreenToWorld(glm::vec2 pixel) const { return ToPixels(Screen::Size()).Inverse().Point(pixel); }

void Camera::Draw(Painter& painter) const {
  painter.Clear(_backgroundColor);
  const Transform toPixels = ToPixels(painter.Size());
  const Rect view = toPixels.Inverse().Bounds({{0, 0}, painter.Size()});

  std::vector<Visible>& visible = _visible;
  visible.clear();
  const std::vector<Ref<Renderer>>& renderers = Renderer::AllEnabled();
  // In two steps: the renderers far ahead, and the nodes of those nearer, whose addresses are loaded by then.
  constexpr std::size_t kAhead = Renderer::kPrefetchAhead;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (i + 2 * kAhead < renderers.size()) Prefetch(renderers[i + 2 * kAhead].Get(), Renderer::kCulledBytes);
    if (i + kAhead < renderers.size()) renderers[i + kAhead]->GetNode().PrefetchPlacement();
    const Renderer* renderer = renderers[i];
    if (renderer->GetColor().a <= 0 || !renderer->Bounds().Overlaps(view)) continue;
    // Only now, as particles know their bounds without their node, and most systems are out of view.
    const float z = renderer->GetNode().Position().z;
    if (std::isfinite(z)) visible.push_back({z, visible.size(), renderer});
  }
  // Farther first; at equal depth, in the order of the list. A stable sort would take memory each frame.
  std::ranges::sort(visible,
                    [](const Visible& a, const Visible& b) { return a.z != b.z ? a.z > b.z : a.order < b.order; });
  for (const Visible& each : visible) {
    painter.SetTransform(toPixels);
    each.renderer->Draw(painter);
  }
  painter.SetTransform({});
}

Picture Camera::Render(glm::ivec2 size) const {
  return Capture(size, [this](Painter& painter) { Draw(painter); });
}

Transform Camera::ToPixels(glm::vec2 targetSize) const {
  const glm::vec3 position = GetNode().Position();
  const float halfHeight =
      _isOrthographic ? _orthographicSize : std::abs(position.z) * std::tan(Radians(_fieldOfView) / 2);
  const float scale = targetSize.y / 2 / std::max(kSmallestView, halfHeight);
  return Transform::From(targetSize / 2.f - glm::vec2(position) * scale, 0, glm::vec2(scale));
}

}  // namespace engine
