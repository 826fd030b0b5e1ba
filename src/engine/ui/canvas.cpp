/*
 * Derives one scale from the screen and the reference size, which nested canvases take from the
 * outermost one, and sizes the canvas by it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/slot.h"
#include "engine/render/screen.h"
#include "engine/ui/overlay.h"

namespace engine {

void Canvas::Describe(Fields& fields) {
  fields.Add("referenceSize", _referenceSize);
  fields.Add("scaleMode", _scaleMode);
  fields.Add("match", _match);
  fields.Add("sortOrder", _sortOrder);
}

void Canvas::Awake() {
  GetRect().Area();
  Slot<Overlay>().Add(*this);
}

float Canvas::ScaleFactor() const {
  if (const Canvas* above = Above()) return above->ScaleFactor();
  const glm::vec2 ratio = glm::vec2(Screen::Size()) / glm::max(_referenceSize, 1.f);
  if (_scaleMode == ScaleMode::Expand) return std::min(ratio.x, ratio.y);
  // Match 0 follows the width, 1 the height: ratios 2 and 8 at 0.5 give 2 * 4^0.5 = 4.
  if (_scaleMode == ScaleMode::Match) return ratio.x * std::pow(ratio.y / ratio.x, _match);
  return 1;
}

Rect Canvas::FitToScreen() {
  const float scale = ScaleFactor();
  if (GetNode().LocalScale() != glm::vec2(scale)) GetNode().SetLocalScale(scale);
  const glm::vec2 screen = Screen::Size();
  // The size is divided by the node's scale: 1600 pixels at scale 2 make 800 units.
  return Rect::FromCenter(screen / 2.f, screen / scale);
}

Canvas* Canvas::Above() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace engine
