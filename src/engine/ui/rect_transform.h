#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace engine {

/// A node's rectangle on a canvas, tied to the nearest rectangle above it. Lengths are canvas units, y up.
///
/// It keeps the node at its pivot, about which the node's scale and angle apply. Moving the node moves the rectangle.
class RectTransform final : public Component {
 public:
  RectTransform() { ForgetLentAreas(); }

  /// A node that has none gets one that fills its parent.
  static RectTransform& Of(Node& node);

  /// Fractions of the parent's rectangle.
  glm::vec2 AnchorMin() { return Place().anchors.min; }
  glm::vec2 AnchorMax() { return Place().anchors.max; }
  void SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
  void SetAnchorMax(glm::vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  /// Fractions of this rectangle.
  glm::vec2 Pivot() { return Place().pivot; }
  void SetPivot(glm::vec2 pivot);
  /// From the anchors, or from the place that a layout group gives, to the pivot.
  glm::vec2 AnchoredPosition();
  void SetAnchoredPosition(glm::vec2 position);
  /// How much larger this is than the space between its anchors.
  glm::vec2 SizeDelta() { return Place().size; }
  void SetSizeDelta(glm::vec2 size);

  glm::vec2 Size() { return Area().Size(); }
  void SetSize(glm::vec2 size);
  void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, SizeDelta().y}); }
  void SetHeight(float height) { SetSizeDelta({SizeDelta().x, height - AnchorSpan().y}); }
  /// In the node's own space, around the pivot.
  Rect Area() { return Resolve(ParentArea()); }
  /// The upright bounds in pixels.
  Rect ScreenArea();
  /// A point of the screen in the node's own space.
  glm::vec2 FromScreen(glm::vec2 pixels);

  void Describe(Fields& fields) override;
  void Awake() override { Area(); }

  // For canvases and layout groups.

  /// `Area()` for a caller that knows the parent's.
  Rect Resolve(const Rect& parentArea);
  /// Takes `cell`, in the parent's space, in place of what the anchors give, for as long as `group` is the parent's.
  void Assign(const Component& group, const Rect& cell);
  void Unassign();
  /// For a layout pass, which resolves the rectangles from the top down: `ParentArea()` is `parentArea` until any
  /// rectangle changes or the pass ends. Widgets change rectangles only through the setters above while they arrange.
  void LendParentArea(const Rect& parentArea);
  /// Something that areas are made of changed, or the pass ended.
  static void ForgetLentAreas();
  static void StartService();

 private:
  struct LentArea {
    Rect area;
    uint64_t version;  ///< Of the rectangles when it was lent.
  };

  Placement& Place();
  Rect ParentArea();
  /// The size that the anchors alone give; in a layout group they give none.
  glm::vec2 AnchorSpan();
  bool IsAssigned() const;

  std::unique_ptr<WrittenPlacement> _written;  ///< Until it is first needed.
  Placement _placement;
  Ref<const Component> _group;
  Rect _cell;
  std::optional<glm::vec2> _placedAt;  ///< Where the node was last put; if it is elsewhere, someone moved it.
  LentArea _lent{{}, 0};               ///< Lent by no pass yet.
};

/// The rectangle is the target.
Tween& TweenAnchoredPosition(RectTransform& rect, glm::vec2 to, float seconds);

}  // namespace engine
