#pragma once

#include "engine/ui/mask.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace engine {

/// Shows part of a larger child, which drags and the wheel move along one axis. It glides on after a drag, and springs
/// back from beyond its ends. All of this runs on unscaled time.
class ScrollView : public Mask, public PointerHandler {
 public:
  RectTransform& Content() const { return *_content; }
  /// From 0 at the top or left to 1 at the other end. Setting it lays the content out and stops any motion.
  float Fraction() const;
  void SetFraction(float fraction);
  /// Brings a part of the content as near to the middle as the ends allow, at once.
  void ScrollTo(RectTransform& part);

  void Describe(Fields& fields) override;
  void LateUpdate() override;
  void Draw(Painter& painter, const Rect& area, const Color& tint) override;
  PointerUse UseOfPointer() const override { return PointerUse::Takes; }
  bool TakesDrags() const override { return true; }
  bool IsCatching() const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float steps) override;

 private:
  struct Grip {
    PointerId pointer;
    float start;  ///< The offset plus where the pointer was.
  };

  int Axis() const { return _horizontal ? 0 : 1; }
  /// How far a point of the node's space lies towards the end of the list.
  float Along(glm::vec2 point) const { return _horizontal ? point.x : -point.y; }
  /// How much of the content has left at the top or left, and the most that can, in canvas units.
  float Offset() const;
  float Range() const;
  void SetOffset(float offset);
  void JumpTo(float offset);

  Ref<RectTransform> _content;
  bool _horizontal = false;
  Color _barColor{1, 1, 1, 0.25f};
  std::optional<Grip> _grip;
  float _velocity = 0;   ///< Canvas units per second.
  float _wheelLeft = 0;  ///< Canvas units that the wheel has asked for and not yet got.
};

}  // namespace engine
