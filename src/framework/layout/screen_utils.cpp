/*
 * Compares the UI's rectangle with the last one seen and, on a change, rewrites the shared screen
 * record and raises the events. The record lives in a slot set up by StartService, so the static
 * getters need no component. The ratio that picks the aspect class comes from the UI's rectangle,
 * while the record's lowest-terms sides come from the screen.
 */
#include "framework/layout/screen_utils.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace framework {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

struct AspectClass {
  double upToRatio;
  float factor;
  engine::Event<float> ScreenUtils::*event;
};

// Sorted by rising ratio, and the first row whose bound is not exceeded wins: 1920 by 1080 gives
// about 1.78, which passes 1.68 but not 1.79, so the factor is 1 and is169 is raised. The infinite
// last bound ends the search.
constexpr AspectClass kAspectClasses[] = {
    {1, 1.22f, &ScreenUtils::is43},        {1.44, 1.12f, &ScreenUtils::is43},  {1.68, 1.02f, &ScreenUtils::is169},
    {1.79, 1, &ScreenUtils::is169},        {2.01, 0.96f, &ScreenUtils::is189}, {2.07, 0.95f, &ScreenUtils::is189},
    {INFINITY, 0.9f, &ScreenUtils::is219},
};

struct ScreenRecord {
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  UIScreenRect rect;
};

bool Differ(glm::vec2 a, glm::vec2 b) { return glm::dot(a - b, a - b) >= 1e-10f; }

}  // namespace

ScreenOrientation ScreenUtils::CurrentOrientation() { return engine::Slot<ScreenRecord>().orientation; }

const UIScreenRect& ScreenUtils::UiScreenRect() { return engine::Slot<ScreenRecord>().rect; }

int ScreenUtils::Factor(int a, int b) { return std::gcd(a, b); }

float ScreenUtils::DeviceDiagonalSizeInInches() {
  const float inches = glm::length(glm::vec2(engine::Screen::Size()) / engine::Screen::Dpi());
  engine::Log("Getting device inches: {}", inches);
  if (inches > kLargestPhoneInches) engine::Log("Tablets: {}", inches);
  return inches;
}

float ScreenUtils::ScaleRatio() const {
  const AspectClass* match = kAspectClasses;
  while (_screenRatio > match->upToRatio) ++match;
  (this->*match->event).Raise(match->factor);
  return match->factor;
}

void ScreenUtils::Describe(engine::Fields& fields) {
  fields.Add("uiRectTransform", _uiRectTransform);
  fields.Add("onSizeChanged", onSizeChanged);
  fields.Add("is43", is43);
  fields.Add("is169", is169);
  fields.Add("is189", is189);
  fields.Add("is219", is219);
}

void ScreenUtils::Awake() {
  if (!_uiRectTransform) _uiRectTransform = GetNode().GetComponentInChildren<engine::RectTransform>();
}

void ScreenUtils::LateUpdate() {
  if (!_uiRectTransform) return;
  const engine::Rect rect = _uiRectTransform->Area();
  if (!Differ(rect.Size(), _uiRect.Size()) && !Differ(rect.min, _uiRect.min)) return;
  // Stored even when empty, so that a return to the earlier size counts as a change and is
  // announced again.
  _uiRect = rect;
  if (rect.IsEmpty()) return;

  DeviceDiagonalSizeInInches();
  // Comes before the events, so that their listeners read the new orientation and ratio.
  UpdateScreenRecord();
  onSizeChanged.Raise(rect.Size());
  // Calling ScaleRatio here is also what raises the aspect event, so the call must stay even if
  // the log line goes.
  engine::Log("Screen {} scaleRatio {}", engine::EnumName(CurrentOrientation()), ScaleRatio());
}

void ScreenUtils::UpdateScreenRecord() {
  const glm::vec2 size = _uiRect.Size();
  // For 1920 by 1080 the divisor is 120, which gives (16, 9); a portrait 1080 by 1920 gives (9,
  // 16) and is swapped below.
  const glm::ivec2 sides = engine::Screen::Size() / Factor(engine::Screen::Width(), engine::Screen::Height());
  const bool isLandscape = size.x > size.y;
  _screenRatio = isLandscape ? size.x / size.y : size.y / size.x;
  engine::Slot<ScreenRecord>() = {isLandscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait,
                                  {size, _uiRect.min, isLandscape ? sides : glm::ivec2(sides.y, sides.x)}};
}

void ScreenUtils::StartService() { engine::StartSlot<ScreenRecord>(); }

}  // namespace framework
