#include "frontend/levels/level_scroll_element.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "frontend/lists/culling.h"

namespace frontend {

void LevelScrollElement::Describe(engine::Fields& fields) {
  ScrollElement::Describe(fields);
  fields.Add("content", _content);
}

void LevelScrollElement::LateUpdate() {
  const bool wasInSight = _content->IsActiveSelf();
  CullEntry(*_rectTransform, *_content);
  if (wasInSight && !_content->IsActiveSelf()) {
    engine::Log("{} {}", GetNode().Position().x, SightRange::For(_rectTransform->ScreenArea().Size().x).right);
  }
}

}  // namespace frontend
