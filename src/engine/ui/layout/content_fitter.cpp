/*
 * Sizes a rectangle to the most that its node's widgets ask for, but not below the minimum. Fit
 * only sets the size, so a parent's LinearLayout can call it while measuring; Arrange also places
 * the node's own group again.
 */
#include "engine/ui/layout/content_fitter.h"

#include "engine/ui/layout/layout_group.h"

namespace engine {

void ContentFitter::Describe(Fields& fields) {
  fields.Add("width", _fitsWidth);
  fields.Add("height", _fitsHeight);
  fields.Add("minSize", _minSize);
}

void ContentFitter::Fit() {
  RectTransform& rect = GetRect();
  // Width comes first, because the height of wrapped text depends on it.
  const float width = _fitsWidth ? std::max(ContentWidth(GetNode()).value_or(0), _minSize.x) : rect.Size().x;
  if (_fitsWidth) rect.SetWidth(width);
  if (_fitsHeight) rect.SetHeight(std::max(ContentHeight(GetNode(), width).value_or(0), _minSize.y));
}

void ContentFitter::Arrange() {
  const glm::vec2 before = GetRect().SizeDelta();
  Fit();
  // The group may have had its turn already, with the old size.
  auto* group = GetComponent<LayoutGroup>();
  if (group && GetRect().SizeDelta() != before) group->Arrange();
}

}  // namespace engine
