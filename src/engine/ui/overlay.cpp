#include "engine/ui/overlay.h"

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kOverhang = 24;  ///< How far, in canvas units, a shadow or an outline may reach out of its rectangle.

}  // namespace

bool Overlay::Item::IsInView() const {
  if (!widget || !widget->IsActiveAndEnabled() || appearance.clip.IsEmpty()) return false;
  return widget->GetNode().ToWorld().Bounds(area.Grown(kOverhang)).Overlaps(appearance.clip);
}

bool Overlay::Item::Contains(glm::vec2 pixels) const {
  if (!widget || !widget->IsActiveAndEnabled() || !appearance.clip.Contains(pixels)) return false;
  const Transform& toScreen = widget->GetNode().ToWorld();
  return toScreen.Bounds(area).Contains(pixels) && area.Contains(toScreen.Inverse().Point(pixels));
}

void Overlay::Add(Canvas& canvas) { _canvases.emplace_back(&canvas); }

void Overlay::Refresh() {
  _items.clear();
  std::erase_if(_canvases, [](const Canvas* canvas) { return !canvas; });
  for (Canvas* canvas : _canvases) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
    Collect(canvas->GetNode(), canvas->FitToScreen(), {.clip = {{0, 0}, Screen::Size()}});
  }
  const auto sortOrder = [](const Item& item) { return item.appearance.sortOrder; };
  if (!std::ranges::is_sorted(_items, {}, sortOrder)) std::ranges::stable_sort(_items, {}, sortOrder);
}

void Overlay::Collect(Node& node, Rect area, Appearance appearance) {
  const size_t first = _items.size();
  ForEachWidget(node, [this](Widget& widget) {
    widget.Arrange();
    _items.push_back({&widget});
  });
  RectTransform* rect = first < _items.size() ? &_items[first].widget->GetRect() : node.GetComponent<RectTransform>();
  if (rect) area = rect->Resolve(area);

  for (size_t i = first; i < _items.size(); ++i) _items[i].widget->Affect(appearance);
  for (size_t i = first; i < _items.size(); ++i) {
    _items[i].area = area;
    _items[i].appearance = appearance;
  }
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf()) Collect(*child, area, appearance);
  }
}

void Overlay::Draw(Painter& painter) const {
  std::optional<Rect> clip;
  for (const Item& item : _items) {
    if (item.appearance.tint.a <= 0 || !item.IsInView()) continue;
    if (clip != item.appearance.clip) {
      if (clip) painter.PopClip();
      clip = item.appearance.clip;
      painter.SetTransform({});
      painter.PushClip(*clip);
    }
    painter.SetTransform(item.appearance.effect * item.widget->GetNode().ToWorld());
    Guarded("drawing a widget", [&] { item.widget->Draw(painter, item.area, item.appearance.tint); });
  }
  if (clip) painter.PopClip();
}

}  // namespace engine
