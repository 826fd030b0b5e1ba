/*
 * Scrolls by moving the content's rectangle. The offset is not stored but read from where the
 * content stands: 0 shows its start, `Range()` its end. A drag sets it directly and holds it with
 * `_grip`; without a grip, `LateUpdate` works off the wheel's remainder in `_wheelLeft` and the
 * glide in `_velocity`, and springs back from beyond an end. Jumps clear both, so that nothing
 * carries the list on.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/draw_shapes.h"

namespace engine {
namespace {

// Lengths are in canvas units and times in seconds.
constexpr float kGlideTime = 0.4f;  ///< Over which the speed falls to 1/e, as for the next two.
constexpr float kWheelTime = 0.06f;
constexpr float kVelocityMemory = 0.05f;
constexpr float kSpringTime = 0.1f;
// In units per second; a slower glide stops.
constexpr float kRestSpeed = 4;
// Nearer to an end than this, the spring is done and the list is set on it.
constexpr float kAtEnd = 0.25f;
constexpr float kCatchSpeed = 200;  ///< A press stops a list that moves faster, and is no click.
// A stretch stays below this: a pull of 240 shows as 120, one of 720 as 180.
constexpr float kMaxStretch = 240;
constexpr float kWheelStep = 160;
constexpr float kBarWidth = 6;
constexpr float kBarMargin = 4;
constexpr float kMinBarLength = 48;

/// The part of the way that an approach over about `time` covers in this frame.
float Approach(float time) { return 1 - std::exp(-Time::UnscaledDeltaTime() / time); }

/// What is left of a pull beyond an end.
float Resisted(float pull) { return pull / (1 + std::abs(pull) / kMaxStretch); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields.Add("content", _content);
  fields.Add("horizontal", _horizontal);
  fields.Add("barColor", _barColor);
}

float ScrollView::Fraction() const { return Clamp01(Offset() / Range()); }

void ScrollView::SetFraction(float fraction) {
  // The range depends on the content's size, which has to be up to date first.
  RebuildLayout(_content->GetNode());
  JumpTo(fraction * Range());
}

void ScrollView::ScrollTo(RectTransform& part) {
  RebuildLayout(_content->GetNode());
  // Moves the part's centre to the view's, though `JumpTo` stops at the ends, so a part near one
  // may stay off centre.
  JumpTo(Offset() + Along(GetRect().FromScreen(part.ScreenArea().Center()) - GetRect().Area().Center()));
}

void ScrollView::LateUpdate() {
  if (_grip) return;
  const float before = Offset();
  const float range = Range();
  const float end = std::clamp(before, 0.f, range);
  float offset = before;
  // Reached by a pull, by a glide past the end or when the content shrinks.
  if (std::abs(offset - end) > kAtEnd) {
    offset = SmoothDamp(offset, end, _velocity, kSpringTime, Time::UnscaledDeltaTime());
    if (std::abs(offset - end) <= kAtEnd) return JumpTo(end);
  } else {
    _velocity = std::abs(_velocity) > kRestSpeed ? _velocity * (1 - Approach(kGlideTime)) : 0;
    // A share in each frame and the last unit at once: of 160 units, a frame of 1/60 s takes about
    // 39.
    const float wheeled = std::abs(_wheelLeft) > 1 ? _wheelLeft * Approach(kWheelTime) : _wheelLeft;
    _wheelLeft -= wheeled;
    // The wheel stops at the ends, but the glide is added after the clamp and may run over, for
    // the spring to bring back.
    offset = std::clamp(offset + wheeled, 0.f, range) + _velocity * Time::UnscaledDeltaTime();
  }
  if (offset != before) SetOffset(offset);
}

void ScrollView::Draw(Painter& painter, const Rect& area, const Color& tint) {
  const float range = Range();
  // This also keeps `Fraction()` from dividing by a range of zero.
  if (range < 1 || _barColor.a <= 0) return;
  const Rect track = area.Grown(-kBarMargin);
  const float room = track.Size()[Axis()];
  // The bar is to its track as the view is to the content: a room of 400 and a range of 600 give
  // 160, which starts at 120 when half-way.
  const float length = std::max(room * room / (room + range), kMinBarLength);
  const float start = (room - length) * Fraction();
  const glm::vec2 corner =
      _horizontal ? track.min + glm::vec2(start, 0) : track.max - glm::vec2(kBarWidth, start + length);
  const glm::vec2 size = _horizontal ? glm::vec2(length, kBarWidth) : glm::vec2(kBarWidth, length);
  FillRoundedRect(painter, {corner, corner + size}, kBarWidth / 2, _barColor * tint);
}

bool ScrollView::IsCatching() const { return std::abs(_velocity) > kCatchSpeed; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // The sum of offset and pointer stays the same while the content follows: offset 100 with the
  // pointer at 300 keeps 400, so at 250 the offset is 150. A second pointer that begins a drag
  // takes the grip over.
  _grip = {event.id, Offset() + Along(GetRect().FromScreen(event.position))};
  _velocity = _wheelLeft = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_grip || _grip->pointer != event.id) return;
  const float pulled = _grip->start - Along(GetRect().FromScreen(event.position));
  const float end = std::clamp(pulled, 0.f, Range());
  const float offset = end + Resisted(pulled - end);
  const float seconds = Time::UnscaledDeltaTime();
  // Blends the latest speeds for the glide after the release. It has to come before `SetOffset`,
  // as `Offset()` is still the last frame's here.
  if (seconds > 0) _velocity = Lerp(_velocity, (offset - Offset()) / seconds, Approach(kVelocityMemory));
  SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_grip && _grip->pointer == event.id) _grip.reset();
}

bool ScrollView::OnWheel(float steps) {
  const float offset = Offset();
  // Clamps the target rather than the step, so turns past an end do not pile up: at offset 100,
  // one step up leaves -100, not -160.
  _wheelLeft = std::clamp(offset + _wheelLeft - steps * kWheelStep, 0.f, Range()) - offset;
  _velocity = 0;
  // Handlers above get no wheel steps, even when the list is at its end.
  return true;
}

float ScrollView::Offset() const {
  const Rect view = GetRect().Area();
  // Resolved before the node's position is read, as this may move the node. The sums below take
  // the content to be a direct child of the view, without a scale or an angle of its own.
  const Rect own = _content->Area();
  const glm::vec2 origin = _content->GetNode().LocalPosition();
  return _horizontal ? view.min.x - (origin.x + own.min.x) : origin.y + own.max.y - view.max.y;
}

float ScrollView::Range() const { return std::max((_content->Size() - GetRect().Size())[Axis()], 0.f); }

void ScrollView::SetOffset(float offset) {
  const float shift = offset - Offset();
  // Shifts by the difference, so the content's anchors and pivot do not matter. A larger offset
  // moves it left or up.
  _content->SetAnchoredPosition(_content->AnchoredPosition() +
                                (_horizontal ? glm::vec2(-shift, 0) : glm::vec2(0, shift)));
}

void ScrollView::JumpTo(float offset) {
  SetOffset(std::clamp(offset, 0.f, Range()));
  _velocity = _wheelLeft = 0;
}

}  // namespace engine
