#include "engine/ui/selectable.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kFadeTime = 0.07f;  ///< Seconds from one look to another.
constexpr float kHoverShade = 1.07f;
constexpr float kPressShade = 0.85f;
constexpr float kSinkDepth = 4;  ///< Canvas units by which the farthest edge moves in.
/// A smaller widget sinks as if it were this large, so that it never shrinks by more than an eighth.
constexpr float kLeastSunkSize = 16 * kSinkDepth;
constexpr Color kDisabledTint{0.8f, 0.8f, 0.8f, 0.45f};

}  // namespace

void Selectable::Describe(Fields& fields) {
  fields.Add("interactable", _interactable);
  fields.Add("passThrough", _passThrough);
  fields.Add("transition", _transition);
  fields.AddCall("SetInteractable", this, &Selectable::SetInteractable);
}

void Selectable::Affect(Appearance& appearance) {
  if (_transition == Transition::None) return;
  FollowState();
  if (!_interactable) appearance.tint = appearance.tint * kDisabledTint;
  appearance.tint = appearance.tint.Shaded(Lerp(Lerp(1.f, kHoverShade, _hoverShown), kPressShade, _pressShown));
  if (_transition != Transition::TintAndSink || _pressShown == 0) return;

  const glm::vec2 size = GetRect().Size();
  const float scale = 1 - _pressShown * 2 * kSinkDepth / std::max({size.x, size.y, kLeastSunkSize});
  const glm::vec2 center = GetRect().ScreenArea().Center();
  appearance.effect = appearance.effect * Transform::From(center * (1 - scale), 0, glm::vec2(scale));
}

void Selectable::FollowState() {
  const double now = Time::UnscaledTime();
  const float step = float(now - std::exchange(_shownAt, now)) / kFadeTime;
  const bool isHovered = _interactable && _hovers > 0;
  _hoverShown = Clamp01(_hoverShown + (isHovered ? step : -step));
  _pressShown = Clamp01(_pressShown + (isHovered && IsPressed() ? step : -step));
}

}  // namespace engine
