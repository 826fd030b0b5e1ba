#include "engine/ui/overlay.h"

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kOverhang = 24;   ///< How far, in canvas units, a shadow or an outline may reach out of its rectangle.
constexpr size_t kFewOrders = 8;  ///< Up to which a sweep for each sort order beats a general sort.

/// Takes back the areas lent to rectangles, however a layout pass ends: what changes later, such as the screen or a
/// node's parent, tells no rectangle.
struct LayoutPass {
  LayoutPass() = default;
  LayoutPass(const LayoutPass&) = delete;
  LayoutPass& operator=(const LayoutPass&) = delete;
  ~LayoutPass() { RectTransform::ForgetLentAreas(); }
};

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
  {
    const LayoutPass pass;
    for (Canvas* canvas : _canvases) {
      if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
      Collect(canvas->GetNode(), canvas->FitToScreen(), {.clip = {{0, 0}, Screen::Size()}});
    }
  }
  SortByOrder();
  _hidesScreen = FindsScreenHidden();
}

bool Overlay::FindsScreenHidden() const {
  constexpr float kSliver = 0.5f;  ///< Pixels: what is left open between two rectangles that meet.
  std::vector<Rect> open = {{{0, 0}, Screen::Size()}};
  std::vector<Rect> parts;
  for (const Item& item : _items) {
    if (!item.widget || !item.widget->IsActiveAndEnabled() || !item.widget->HidesArea(item.appearance.tint)) continue;
    const Transform toScreen = item.appearance.effect * item.widget->GetNode().ToWorld();
    if (toScreen.x.y != 0 || toScreen.y.x != 0) continue;  // Turned, it hides less than its bounds.
    const Rect hidden = toScreen.Bounds(item.area).Intersection(item.appearance.clip);
    parts.clear();
    for (const Rect& rect : open) {
      const Rect cut = rect.Intersection(hidden);
      if (cut.IsEmpty()) {
        parts.push_back(rect);
        continue;
      }
      // What is left of `rect`: the bands below and above the cut, and the pieces beside it.
      for (const Rect& part : {Rect{rect.min, {rect.max.x, cut.min.y}}, Rect{{rect.min.x, cut.max.y}, rect.max},
                               Rect{{rect.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                               Rect{{cut.max.x, cut.min.y}, {rect.max.x, cut.max.y}}}) {
        if (part.Width() > kSliver && part.Height() > kSliver) parts.push_back(part);
      }
    }
    open.swap(parts);
    if (open.empty()) return true;
  }
  return false;
}

void Overlay::SortByOrder() {
  const auto sortOrder = [](const Item& item) { return item.appearance.sortOrder; };
  if (std::ranges::is_sorted(_items, {}, sortOrder)) return;
  // There are as many orders as canvases that have one of their own, which are few: a sweep for each order keeps the
  // order of the tree among equals, as a stable sort does, at a fraction of its cost.
  _orders.clear();
  for (const Item& item : _items) {
    if (std::ranges::find(_orders, sortOrder(item)) == _orders.end()) _orders.push_back(sortOrder(item));
  }
  if (_orders.size() > kFewOrders) {
    std::ranges::stable_sort(_items, {}, sortOrder);
    return;
  }
  std::ranges::sort(_orders);
  _sorted.clear();
  for (const int order : _orders) {
    for (const Item& item : _items) {
      if (sortOrder(item) == order) _sorted.push_back(item);
    }
  }
  std::swap(_items, _sorted);
}

void Overlay::Collect(Node& node, Rect area, Appearance appearance) {
  const size_t first = _items.size();
  RectTransform* rect = node.GetComponent<RectTransform>();
  // Its widgets ask for its area as they arrange, and so do the widgets below for theirs.
  if (rect) rect->LendParentArea(area);
  ForEachWidget(node, [this](Widget& widget) {
    widget.Arrange();
    _items.push_back({&widget});
  });
  if (!rect && first < _items.size()) rect = &_items[first].widget->GetRect();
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
