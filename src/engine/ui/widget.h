#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

class Painter;

/// What a node hands down to the nodes below it.
struct Appearance {
  Color tint = kWhite;
  Transform effect;  ///< Applied on the screen, and to drawing alone.
  Rect clip;         ///< In pixels.
  int sortOrder = 0;
  bool blocksPointer = true;
};

enum class PointerUse {
  Ignores,
  Observes,  ///< Learns of enter and exit, and lets the pointer through.
  Takes,
};

/// A component that has a part in a canvas: it lays out, draws, takes the pointer or changes what is below it.
class Widget : public Component {
 public:
  using Family = Widget;

  /// It may stand between a rectangle and the one that it is tied to.
  Widget() { RectTransform::ForgetLentAreas(); }

  RectTransform& GetRect() const;

  /// Once a frame, after all updates, parents first.
  virtual void Arrange() {}
  /// The room that its content asks for, if it has any.
  virtual std::optional<float> PreferredWidth() { return {}; }
  virtual std::optional<float> PreferredHeight(float /*width*/) { return {}; }
  /// Concerns its own node too.
  virtual void Affect(Appearance&) {}
  virtual PointerUse UseOfPointer() const { return PointerUse::Ignores; }
  /// The painter is set to the node's space, in which `area` is the rectangle.
  virtual void Draw(Painter&, const Rect& /*area*/, const Color& /*tint*/) {}
  /// Whether what `Draw` draws with that tint hides everything under its rectangle.
  virtual bool HidesArea(const Color& /*tint*/) const { return false; }

 private:
  mutable Ref<RectTransform> _rect;
};

/// Calls `visit` with each enabled widget of `node`.
template <class Visitor>
void ForEachWidget(const Node& node, Visitor&& visit) {
  for (size_t i = 0; i < node.Components().size(); ++i) {  // A widget may add its rectangle meanwhile.
    auto* widget = Node::As<Widget>(*node.Components()[i]);
    if (widget && widget->Enabled()) visit(*widget);
  }
}

/// Lays out what is switched on at and below `node` now, not at the end of the frame.
void RebuildLayout(Node& node);

/// For anything with `Alpha` and `SetAlpha`, which is the target.
template <class Fading>
Tween& TweenAlpha(Fading& fading, float to, float seconds) {
  const auto get = [&fading] { return fading.Alpha(); };
  const auto set = [&fading](float alpha) { fading.SetAlpha(alpha); };
  return TweenProperty(&fading, "color", get, set, to, seconds);
}

}  // namespace engine
