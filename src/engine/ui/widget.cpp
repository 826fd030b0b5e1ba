/*
 * Looks a widget's rectangle up once, and lays out a subtree on request.
 */
#include "engine/ui/widget.h"

namespace engine {

RectTransform& Widget::GetRect() const {
  if (!_rect) _rect = &RectTransform::Of(GetNode());
  return *_rect;
}

void RebuildLayout(Node& node) {
  const auto arrange = [](Node& each) {
    // Widgets go first, because Arrange may move anchors that the area depends on.
    ForEachWidget(each, [](Widget& widget) { widget.Arrange(); });
    if (auto* rect = each.GetComponent<RectTransform>()) rect->Area();
  };
  node.Visit(arrange, Search::Active);
}

}  // namespace engine
