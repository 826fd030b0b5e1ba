#include "frontend/lists/culling.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace frontend {
namespace {

constexpr float kMarginPerWidth = 0.6f;  ///< Beyond each side, so that an entry is whole before it comes into sight.

}  // namespace

SightRange SightRange::For(float entryWidth) {
  const float margin = kMarginPerWidth * entryWidth;
  return {-margin, float(engine::Screen::Width()) + margin};
}

void CullEntry(engine::RectTransform& entry, engine::Node& content) {
  content.SetActive(SightRange::For(entry.ScreenArea().Size().x).Contains(entry.GetNode().Position().x));
}

}  // namespace frontend
