/*
 * Finds places on the screen where a pointer reaches a thing of a given name or caption.
 * Candidates come from the overlay's widgets and from the colliders before the main camera, each
 * with its area in pixels and the node that would answer. Points within the area are then picked
 * until one leads to that node, so things covered by others drop out. The list is gathered anew on
 * each call. Locate() may scroll instead of giving a point, and then has to be called again.
 */
#include "pilot/targets.h"

#include "engine/core/slot.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer/pick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "pilot/texts.h"

namespace pilot {
namespace {

using engine::Node;
using engine::Rect;

/// A name or a caption for a place where a node may answer the pointer.
struct Target {
  std::string name;
  bool isCaption = false;
  // The node that answers the pointer, which need not be the one that was drawn or picked.
  Node* receiver = nullptr;
  Rect area;  ///< In pixels.

  bool Matches(std::string_view wanted) const {
    // Captions are compared regardless of case and line breaks, node names exactly, by base name
    // or by full Name().
    return isCaption ? Comparable(name) == Comparable(wanted) : name == wanted || receiver->Name() == wanted;
  }
};

bool IsWilling(const Node& receiver) {
  const auto* selectable = receiver.GetComponent<engine::Selectable>();
  // A receiver without a Selectable has nothing that could switch it off, so it counts as willing.
  return !selectable || selectable->IsInteractable();
}

std::vector<Target> WidgetTargets() {
  std::vector<Target> targets;
  for (const engine::Overlay::Item& item : engine::Slot<engine::Overlay>().Items()) {
    if (!item.widget || !item.widget->IsActiveAndEnabled() || item.appearance.tint.a <= 0) continue;
    Node& node = item.widget->GetNode();
    Node* receiver = engine::NearestPointerTarget(&node);
    if (!receiver || !IsWilling(*receiver)) continue;
    // A widget gives its own name only if it answers itself. A label within a button adds just its
    // caption, with the button as receiver.
    if (receiver == &node) targets.push_back({node.BaseName(), false, receiver, item.ScreenArea()});

    const auto* label = dynamic_cast<engine::Label*>(item.widget.Get());
    // A label whose receiver is a scroll view is mere content, and no caption to press.
    if (label && !label->Text().empty() && !receiver->GetComponent<engine::ScrollView>()) {
      targets.push_back({engine::ReplaceAll(label->PlainText(), "\n", " "), true, receiver, item.ScreenArea()});
    }
  }
  return targets;
}

std::vector<Target> AllTargets() {
  std::vector<Target> targets = WidgetTargets();
  const engine::Camera* camera = engine::Camera::Main();
  // Without a main camera, colliders have no place on the screen, and the widgets are all there
  // is.
  if (!camera) return targets;
  const Rect screen{{0, 0}, engine::Screen::Size()};
  for (const engine::Collider* collider : engine::Scenes::FindComponents<engine::Collider>()) {
    Node* receiver = engine::NearestPointerTarget(&collider->GetNode());
    if (!receiver) continue;
    const Rect bounds = collider->Bounds();
    // Cut to the screen, so that a thing half outside is probed on its visible part alone.
    const Rect area = screen.Intersection({camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)});
    if (!area.IsEmpty()) targets.push_back({receiver->BaseName(), false, receiver, area});
  }
  return targets;
}

/// The middle of `area` if `accept` takes what is picked there, else another point of it.
template <class Predicate>
std::optional<glm::vec2> Probe(const Rect& area, Predicate accept) {
  // The middle goes first, and each row is finished before the next: in an area of 100 by 40 from
  // the origin, (50, 20), then (30, 20), then (70, 20). A covered area costs 25 picks.
  constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const glm::vec2 point = area.min + area.Size() * glm::vec2(x, y);
      if (Node* hit = engine::Pick::At(point).node; hit && accept(*hit)) return point;
    }
  }
  return {};
}

std::optional<glm::vec2> HitPoint(const Target& target) {
  // A child may be what is picked, as long as the pointer's event would end up at the same
  // receiver.
  return Probe(target.area, [&](Node& hit) { return engine::NearestPointerTarget(&hit) == target.receiver; });
}

/// The scroll view that hides the target's middle, if a player could work it.
engine::ScrollView* HidingView(const Target& target) {
  // The search starts at the parent, so that a scroll view is not taken to be hidden by itself.
  const Node* parent = target.receiver->Parent();
  auto* view = parent ? parent->GetComponentInParent<engine::ScrollView>() : nullptr;
  // Parts of the view outside its content do not move when it scrolls, so scrolling could not
  // reveal them.
  if (!view || !target.receiver->IsBelow(view->Content().GetNode())) return nullptr;
  const Rect window = view->GetRect().ScreenArea();
  if (window.Contains(target.area.Center())) return nullptr;
  // If no point of the window leads into the view, something covers it, and a player could not
  // scroll it either.
  return Probe(window, [view](const Node& hit) { return hit.IsBelow(view->GetNode()); }) ? view : nullptr;
}

}  // namespace

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const Target& target : AllTargets()) {
    // Just names already found reachable are skipped, so a second bearer of a name still gets its
    // try if the first was covered.
    if (std::ranges::count(names, target.name) > 0) continue;
    if (HidingView(target) || HitPoint(target)) names.push_back(target.name);
  }
  return names;
}

std::vector<glm::vec2> TargetPoints() {
  std::vector<glm::vec2> points;
  for (const Target& target : AllTargets()) {
    if (const auto point = target.isCaption ? std::nullopt : HitPoint(target)) points.push_back(*point);
  }
  return points;
}

std::optional<glm::vec2> Locate(std::string_view wanted) {
  std::vector<Target> targets = AllTargets();
  std::erase_if(targets, [wanted](const Target& target) { return !target.Matches(wanted); });
  // Every match gets its chance of a direct hit before anything is scrolled. One whose middle is
  // hidden is passed over, even if its edge shows.
  for (const Target& target : targets) {
    if (const auto point = HidingView(target) ? std::nullopt : HitPoint(target)) return point;
  }
  for (const Target& target : targets) {
    if (engine::ScrollView* view = HidingView(target)) {
      // Just the first hidden match is scrolled to. No point is returned for it, because the areas
      // above were measured before the scrolling.
      view->ScrollTo(engine::RectTransform::Of(*target.receiver));
      break;
    }
  }
  return {};
}

}  // namespace pilot
