#include "frontend/lists/culling.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace frontend {

SightRange SightRange::For(float entryWidth) {
  const float margin = 0.6f * entryWidth;
  return {-margin, float(engine::Screen::Width()) + margin};
}

void CullEntry(engine::RectTransform& entry, engine::Node& content) {
  content.SetActive(SightRange::For(entry.ScreenArea().Size().x).Contains(entry.GetNode().Position().x));
}

}  // namespace frontend
